// vellorygen: reads a code plug description file on standard input and
// writes the code plug image, and on request the mode dump and the
// reference card.

#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "vellorygen.h"
#include "grammar.hpp"
#include "winport.h"

namespace {

constexpr const char *version = "1.20rel";

// The image file takes over the descriptor of standard output, under the
// image stream: the mode dump, written to standard output, lands in the
// same file, before the image.
void openoutput(const char *name)
{
    FILE *f = fopen(name, "w");
    if (f == nullptr || dup2(fileno(f), STDOUT_FILENO) < 0) {
        int err = errno;
        perror(name);
        endrun(err);
    }
    fclose(f);
    goutname = name;
}

} // namespace

void yyerror(const char *s)
{
    fprintf(stderr, "%s on line %d\n", s, glineno);
}

int main(int argc, char **argv)
{
    winstart(argv, true);
    setvbuf(stdout, nullptr, _IONBF, 0);
    initglobals();
    goutfile = fdopen(STDOUT_FILENO, "w");
    if (goutfile == nullptr) {
        int err = errno;
        perror("standard output");
        endrun(err);
    }

    int outfmt = 2;
    int refcard = 0;
    int c;
    while ((c = getopt(argc, argv, "o:r:bdhsvxy")) != -1) {
        switch (c) {
        case 'b':
            outfmt = 1;
            break;
        case 'x':
            outfmt = 2;
            break;
        case 's':
            outfmt = 3;
            break;
        case 'd':
            gdebug = 1;
            break;
        case 'y':
            yydebug = 1;
            break;
        case 'o':
            openoutput(optarg);
            break;
        case 'r':
            greffile = fopen(optarg, "w");
            if (greffile == nullptr) {
                int err = errno;
                perror(optarg);
                endrun(err);
            }
            grefname = optarg;
            refcard = 1;
            break;
        case 'v':
            fprintf(stderr, "vellorygen v%s\n", version);
            endrun(EXITOK);
        default:
            fprintf(stderr, "usage: %s [-dhsvxy] [-o outfile] [-r refcard-file]\n", argv[0]);
            endrun(EXITBAD);
        }
    }

    int rc = yyparse();
    if (gdebug)
        dumpmodes();
    // A description file that gave no image is no success.
    if (rc != 0)
        endrun(EXITBAD);
    writeplug(outfmt, goutfile);
    if (refcard)
        writerefcard(greffile);
    endrun(EXITOK);
}
