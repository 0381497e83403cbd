// The time on the "# Decoded" line. The C library's ctime pads the day with
// a blank in glibc and with a zero in msvcrt; the line is formatted here,
// in the one form the C standard gives asctime, so every build writes the
// same bytes. SOURCE_DATE_EPOCH, the reproducible-builds convention, pins
// the instant, so that two decodings of one image compare equal.

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "vellorydecode.h"

namespace {

constexpr char weekdays[7][4] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr char months[12][4] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The variable's value as whole seconds, or false when it holds anything but
// decimal digits or more seconds than the calendar can hold.
bool epochseconds(const char *text, time_t *when)
{
    // Years of more than four digits would leave the 24-character form.
    constexpr long long lastsecond = 253402300799LL; // 9999-12-31 23:59:59 UTC
    long long seconds = 0;
    for (const char *p = text; *p != '\0'; p++) {
        if (*p < '0' || *p > '9')
            return false;
        seconds = seconds * 10 + (*p - '0');
        if (seconds > lastsecond)
            return false;
    }
    *when = static_cast<time_t>(seconds);
    return static_cast<long long>(*when) == seconds;
}

// The calendar of an instant in UTC, by the proleptic Gregorian rules, so
// that no C library's range limits (msvcrt's ends in 3000) decide the text.
struct tm utccalendar(time_t when)
{
    auto seconds = static_cast<long long>(when);
    long long days = seconds / 86400;
    long long rest = seconds % 86400;
    struct tm t = {};
    t.tm_hour = static_cast<int>(rest / 3600);
    t.tm_min = static_cast<int>(rest / 60 % 60);
    t.tm_sec = static_cast<int>(rest % 60);
    t.tm_wday = static_cast<int>((days + 4) % 7); // 1970-01-01 was a Thursday
    // Days since 0000-03-01 in 400-year eras of 146097 days; a year from
    // March on puts the leap day last.
    long long z = days + 719468;
    long long era = z / 146097;
    long long doe = z - era * 146097;
    long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    long long mp = (5 * doy + 2) / 153;
    long long month = mp < 10 ? mp + 3 : mp - 9;
    long long year = yoe + era * 400 + (month <= 2 ? 1 : 0);
    t.tm_mday = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    t.tm_mon = static_cast<int>(month - 1);
    t.tm_year = static_cast<int>(year - 1900);
    return t;
}

} // namespace

int decodedtime(Decoder &d, char text[DECODEDTIMESIZE])
{
    const char *pinned = getenv("SOURCE_DATE_EPOCH");
    time_t when = 0;
    struct tm t = {};
    bool ok;
    if (pinned != nullptr && pinned[0] != '\0') {
        if (!epochseconds(pinned, &when)) {
            std::string message = "SOURCE_DATE_EPOCH: not a whole number of seconds since 1970: \"";
            for (const char *p = pinned; *p != '\0' && p - pinned < 40; p++) {
                auto c = static_cast<unsigned char>(*p);
                if (c < 0x20 || c == 0x7F || c == '"' || c == '\\')
                    appendf(message, "\\%03o", c);
                else
                    message += static_cast<char>(c);
            }
            message += "\"\n";
            errtext(d, message);
            return EXITBAD;
        }
        t = utccalendar(when);
        ok = true;
    } else {
        when = time(nullptr);
#ifdef _WIN32
        ok = localtime_s(&t, &when) == 0;
#else
        ok = localtime_r(&when, &t) != nullptr;
#endif
    }
    // A clock the C library cannot turn into a calendar leaves the line
    // without a time, as ctime's null did.
    if (!ok || t.tm_wday < 0 || t.tm_wday > 6 || t.tm_mon < 0 || t.tm_mon > 11) {
        text[0] = '\n';
        text[1] = '\0';
        return EXITOK;
    }
    snprintf(text, DECODEDTIMESIZE, "%.3s %.3s%3d %.2d:%.2d:%.2d %d\n", weekdays[t.tm_wday], months[t.tm_mon],
             t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, t.tm_year + 1900);
    return EXITOK;
}
