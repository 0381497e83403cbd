#include "fileid.h"

#include <limits.h>
#include <strings.h>

#include <cstddef>
#include <cstring>

namespace {

// The separators of a path's parts, and whether names differing only in
// case name one file.
#ifdef _WIN32
constexpr const char *pathseparators = "/\\:";
constexpr bool namesfoldcase = true;
#else
constexpr const char *pathseparators = "/";
constexpr bool namesfoldcase = false;
#endif

// The last part of a path name.
const char *lastname(const char *path)
{
    const char *last = path;
    for (const char *p = path; *p != 0; p++)
        if (strchr(pathseparators, *p) != nullptr)
            last = p + 1;
    return last;
}

} // namespace

#ifdef _WIN32

#include <io.h>
#include <windows.h>

namespace {

// The volume's serial number and the file's number: what Windows keeps
// instead of a device and an inode, which its stat leaves 0. The file id
// information also answers for a handle a process was started with where
// the older call does not (under wine).
bool idofhandle(HANDLE h, Fileid *id)
{
    if (h == INVALID_HANDLE_VALUE)
        return false;
    // A device or a pipe: there, but no file of the user's.
    if (GetFileType(h) != FILE_TYPE_DISK) {
        *id = Fileid{};
        return true;
    }
    id->fifo = false;
    FILE_STANDARD_INFO standard;
    FILE_ID_INFO fileid;
    BY_HANDLE_FILE_INFORMATION info;
    if (GetFileInformationByHandleEx(h, FileIdInfo, &fileid, sizeof fileid)) {
        static_assert(sizeof fileid.FileId.Identifier == sizeof id->index);
        id->volume = fileid.VolumeSerialNumber;
        memcpy(id->index, fileid.FileId.Identifier, sizeof id->index);
        id->regular = GetFileInformationByHandleEx(h, FileStandardInfo, &standard, sizeof standard) &&
                      !standard.Directory;
        return true;
    }
    if (!GetFileInformationByHandle(h, &info))
        return false;
    id->volume = info.dwVolumeSerialNumber;
    id->index[0] = static_cast<unsigned long long>(info.nFileIndexHigh) << 32 | info.nFileIndexLow;
    id->index[1] = 0;
    id->regular = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
    return true;
}

} // namespace

bool fileidof(const char *path, Fileid *id)
{
    // Backup semantics open a directory too; no access is asked for.
    HANDLE h = CreateFileA(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    bool ok = idofhandle(h, id);
    CloseHandle(h);
    return ok;
}

bool fileidoffd(int fd, Fileid *id)
{
    return idofhandle(reinterpret_cast<HANDLE>(_get_osfhandle(fd)), id);
}

namespace {

// A link to no file is left to the system here: making one takes rights a
// user seldom has on Windows.
bool createdname(const char *path, char *name)
{
    size_t len = strlen(path);
    if (len >= PATH_MAX)
        return false;
    memcpy(name, path, len + 1);
    return true;
}

// Windows opens "x", "x." and "x . " as one file.
size_t namelength(const char *name)
{
    size_t len = strlen(name);
    while (len > 0 && (name[len - 1] == '.' || name[len - 1] == ' '))
        len--;
    return len != 0 ? len : strlen(name);
}

} // namespace

#else

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

bool idofstat(const struct stat &st, Fileid *id)
{
    id->volume = static_cast<unsigned long long>(st.st_dev);
    id->index[0] = static_cast<unsigned long long>(st.st_ino);
    id->index[1] = 0;
    id->regular = S_ISREG(st.st_mode);
    id->fifo = S_ISFIFO(st.st_mode);
    return true;
}

} // namespace

bool fileidof(const char *path, Fileid *id)
{
    struct stat st;
    return stat(path, &st) == 0 && idofstat(st, id);
}

bool fileidoffd(int fd, Fileid *id)
{
    struct stat st;
    return fstat(fd, &st) == 0 && idofstat(st, id);
}

namespace {

// As many links in a row as Linux follows before it gives up (ELOOP).
constexpr int maxlinks = 40;

// The name that opening path for writing creates, into name (PATH_MAX
// bytes): path itself, or where path is a symbolic link to no file, the
// name at the end of its links. False where path is a file already, or
// its links cannot be followed.
bool createdname(const char *path, char *name)
{
    size_t len = strlen(path);
    if (len >= PATH_MAX)
        return false;
    memcpy(name, path, len + 1);
    for (int links = 0; links <= maxlinks; links++) {
        struct stat st;
        if (lstat(name, &st) != 0)
            return errno == ENOENT;
        if (!S_ISLNK(st.st_mode))
            return false;
        char target[PATH_MAX];
        ssize_t n = readlink(name, target, sizeof target);
        if (n <= 0 || n >= PATH_MAX)
            return false;
        target[n] = 0;
        // A relative target is read from the link's own directory.
        auto dirlen = target[0] == '/' ? 0 : static_cast<size_t>(lastname(name) - name);
        if (dirlen + static_cast<size_t>(n) >= PATH_MAX)
            return false;
        memcpy(name + dirlen, target, static_cast<size_t>(n) + 1);
    }
    return false;
}

size_t namelength(const char *name)
{
    return strlen(name);
}

} // namespace

#endif

bool samenewfile(const char *a, const char *b)
{
    char aname[PATH_MAX];
    char bname[PATH_MAX];
    if (!createdname(a, aname) || !createdname(b, bname))
        return false;
    char *abase = aname + (lastname(aname) - aname);
    char *bbase = bname + (lastname(bname) - bname);
    size_t alen = namelength(abase);
    if (alen != namelength(bbase) ||
        (namesfoldcase ? strncasecmp(abase, bbase, alen) : strncmp(abase, bbase, alen)) != 0)
        return false;
    // The same last name in one directory.
    *abase = 0;
    *bbase = 0;
    Fileid ad, bd;
    return fileidof(aname[0] != 0 ? aname : ".", &ad) && fileidof(bname[0] != 0 ? bname : ".", &bd) &&
           samefile(ad, bd);
}
