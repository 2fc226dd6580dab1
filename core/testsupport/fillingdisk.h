#pragma once
// A disk that fills while the program writes it, as when another program writes the same disk:
// the engine's files (SQLite's default file system, wrapped while the object lives) may grow by
// `left` bytes more, after which a write fails as on a full disk (SQLITE_FULL) and a shared index
// that has to grow fails as the system's error does (SQLITE_IOERR_SHMSIZE). The room the program
// reads (FreeRoom) is `before` until the first write, the disk as the start found it, and what is
// left from then on. Header only.
#include "datafolder.h"

#include <sqlite3.h>

#include <QtGlobal>

#include <cstring>
#include <map>

namespace xovtest {

class FillingDisk {
public:
    FillingDisk(qint64 left, qint64 before)
    {
        s_left = left;
        s_used = 0;
        s_real = sqlite3_vfs_find(nullptr);
        s_vfs = *s_real;
        s_vfs.zName = "xovtest-filling";
        s_vfs.szOsFile = int(sizeof(File)) + s_real->szOsFile;
        s_vfs.xOpen = open;
        s_vfs.pNext = nullptr;
        sqlite3_vfs_register(&s_vfs, 1);
        SetFreeRoomForTests([before] { return s_used == 0 ? before : std::max<qint64>(s_left - s_used, 0); });
    }
    ~FillingDisk()
    {
        sqlite3_vfs_unregister(&s_vfs);
        sqlite3_vfs_register(s_real, 1);
        SetFreeRoomForTests({});
    }
    FillingDisk(const FillingDisk&) = delete;
    FillingDisk& operator=(const FillingDisk&) = delete;

    // What the engine's files may still grow by.
    static qint64 left() { return std::max<qint64>(s_left - s_used, 0); }

private:
    struct File {
        sqlite3_file base;
        const sqlite3_io_methods* methods;   // the real file's
        int shmRegions;                      // regions of its shared index made so far
        sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };

    // Takes `bytes` of the disk; false when they are not there any more.
    static bool take(qint64 bytes)
    {
        if (bytes <= 0)
            return true;
        if (s_used + bytes > s_left)
            return false;
        s_used += bytes;
        return true;
    }

    static File* of(sqlite3_file* f) { return reinterpret_cast<File*>(f); }

    static int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags)
    {
        File* file = of(f);
        std::memset(file, 0, sizeof(File));
        const int rc = s_real->xOpen(s_real, name, file->real(), flags, outFlags);
        file->methods = file->real()->pMethods;
        if (rc != SQLITE_OK || !file->methods) {
            file->base.pMethods = nullptr;
            return rc;
        }
        static sqlite3_io_methods io;
        io = *file->methods;
        io.xClose = [](sqlite3_file* f) { return of(f)->methods->xClose(of(f)->real()); };
        io.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 at) { return of(f)->methods->xRead(of(f)->real(), b, n, at); };
        io.xWrite = [](sqlite3_file* f, const void* b, int n, sqlite3_int64 at) {
            File* file = of(f);
            sqlite3_int64 size = 0;
            file->methods->xFileSize(file->real(), &size);
            if (!take(at + n - size))
                return SQLITE_FULL;
            return file->methods->xWrite(file->real(), b, n, at);
        };
        io.xTruncate = [](sqlite3_file* f, sqlite3_int64 n) { return of(f)->methods->xTruncate(of(f)->real(), n); };
        io.xSync = [](sqlite3_file* f, int flags) { return of(f)->methods->xSync(of(f)->real(), flags); };
        io.xFileSize = [](sqlite3_file* f, sqlite3_int64* n) { return of(f)->methods->xFileSize(of(f)->real(), n); };
        io.xLock = [](sqlite3_file* f, int l) { return of(f)->methods->xLock(of(f)->real(), l); };
        io.xUnlock = [](sqlite3_file* f, int l) { return of(f)->methods->xUnlock(of(f)->real(), l); };
        io.xCheckReservedLock = [](sqlite3_file* f, int* r) { return of(f)->methods->xCheckReservedLock(of(f)->real(), r); };
        io.xFileControl = [](sqlite3_file* f, int op, void* arg) { return of(f)->methods->xFileControl(of(f)->real(), op, arg); };
        io.xSectorSize = [](sqlite3_file* f) { return of(f)->methods->xSectorSize(of(f)->real()); };
        io.xDeviceCharacteristics = [](sqlite3_file* f) { return of(f)->methods->xDeviceCharacteristics(of(f)->real()); };
        if (io.iVersion >= 2) {
            io.xShmMap = [](sqlite3_file* f, int region, int size, int extend, void volatile** p) {
                File* file = of(f);
                if (extend && region >= file->shmRegions) {
                    if (!take(qint64(region + 1 - file->shmRegions) * size))
                        return SQLITE_IOERR_SHMSIZE;
                    file->shmRegions = region + 1;
                }
                return file->methods->xShmMap(file->real(), region, size, extend, p);
            };
            io.xShmLock = [](sqlite3_file* f, int at, int n, int flags) { return of(f)->methods->xShmLock(of(f)->real(), at, n, flags); };
            io.xShmBarrier = [](sqlite3_file* f) { of(f)->methods->xShmBarrier(of(f)->real()); };
            io.xShmUnmap = [](sqlite3_file* f, int del) { return of(f)->methods->xShmUnmap(of(f)->real(), del); };
        }
        if (io.iVersion >= 3) {
            io.xFetch = [](sqlite3_file* f, sqlite3_int64 at, int n, void** p) { return of(f)->methods->xFetch(of(f)->real(), at, n, p); };
            io.xUnfetch = [](sqlite3_file* f, sqlite3_int64 at, void* p) { return of(f)->methods->xUnfetch(of(f)->real(), at, p); };
        }
        file->base.pMethods = &io;
        return SQLITE_OK;
    }

    static inline sqlite3_vfs* s_real = nullptr;
    static inline sqlite3_vfs s_vfs{};
    static inline qint64 s_left = 0;
    static inline qint64 s_used = 0;
};

} // namespace xovtest
