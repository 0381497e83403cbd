#include "fileid.h"

#ifdef _WIN32

#include <io.h>
#include <windows.h>

#include <cstring>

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

#else

#include <sys/stat.h>

namespace {

bool idofstat(const struct stat &st, Fileid *id)
{
    id->volume = static_cast<unsigned long long>(st.st_dev);
    id->index[0] = static_cast<unsigned long long>(st.st_ino);
    id->index[1] = 0;
    id->regular = S_ISREG(st.st_mode);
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

#endif
