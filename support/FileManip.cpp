/*
 * Wraps POSIX file calls and edits C strings for callers that manage their own buffers. The backup
 * methods all derive the .bak name through BackupName, and making or restoring one goes through
 * CopyFile. Most string edits work in place; InsertChr and ReplaceNewlines can make the text
 * longer, so they ask more of the caller's memory.
 */
#include "FileManip.h"

#include "TerminalText.h"
#include "WholeFile.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

// ---------------------------------------------------------------- folders

int FileManip::GetAppPath(char* buf) {
    // readlink adds no NUL and cuts a long path silently, so a result of all 256 bytes counts as
    // too long; at most 255 are kept, leaving buf[n] inside the buffer.
    const int size = 256;
    ssize_t n = readlink("/proc/self/exe", buf, size);
    if (n <= 0 || n >= size) {  // unreadable, or too long to hold whole
        fprintf(stderr, "Could not find path to this application.\n");
        fflush(stderr);
        buf[0] = '\0';
        return 0;
    }
    buf[n] = '\0';
    int cut = LastPos(buf, '/');
    if (cut > 0) buf[cut] = '\0';
    return 1;
}

// An empty or relative folder in the environment is taken as unset: it
// would put the settings under "/" or wherever the program was started.
static const char* AbsoluteFolderFrom(const char* variable) {
    const char* value = getenv(variable);
    return value && value[0] == '/' ? value : nullptr;
}

// Tries LOCALAPPDATA, then XDG_CONFIG_HOME, then HOME with /.config added; null when none is
// absolute. The last case returns a pointer into a static string, which the next such call
// overwrites.
const char* FileManip::GetLocalAppData() {
    if (const char* local = AbsoluteFolderFrom("LOCALAPPDATA")) return local;
    if (const char* xdg = AbsoluteFolderFrom("XDG_CONFIG_HOME")) return xdg;
    const char* home = AbsoluteFolderFrom("HOME");
    if (!home) return nullptr;
    static std::string config;
    config = std::string(home) + "/.config";
    return config.c_str();
}

// Appends to `lines` strdup'ed strings that the caller must free, and returns the list's whole
// count, entries from before included.
int FileManip::LoadFile(const char* path, List<char*>& lines, bool stripNewline) {
    // Only a regular file within the reader's limit: a FIFO or a device in
    // a word list's place would block or never end.
    std::string error;
    const int fd = WholeFile::OpenRegular(path, error);
    FILE* f = fd < 0 ? nullptr : fdopen(fd, "r");
    if (!f) {
        if (fd >= 0) close(fd);
        fprintf(stderr, "ERROR: could not open %s for reading\n", TerminalText::Escape(path).c_str());
        return -1;
    }
    char piece[256];
    // fgets takes at most 255 characters, so a line of 300 becomes two entries.
    while (fgets(piece, sizeof piece, f)) {
        if (stripNewline) {
            char* nl = strchr(piece, '\n');
            // A blank line keeps its newline and is stored as "\n", not as an empty string.
            if (nl && nl != piece) *nl = '\0';
        }
        lines.Add(strdup(piece));
    }
    fclose(f);
    return lines.mCount;
}

int FileManip::GetDir(const char* path, List<char*>& names) {
    DIR* dir = opendir(path);
    if (!dir) {
        fprintf(stderr, "ERROR %d\n", errno);
        return -1;
    }
    while (struct dirent* entry = readdir(dir)) {
        // readdir may reuse its entry, so the name is copied; the caller owns the copies, "." and
        // ".." among them.
        char* copy = strdup(entry->d_name);
        if (!copy) {
            fprintf(stderr, "ERROR in FileManip::GetDir()\n");
            closedir(dir);
            return -1;
        }
        names.Add(copy);
    }
    closedir(dir);
    return names.mCount;
}

bool FileManip::IsDir(const char* path) {
    char trimmed[1024];
    size_t len = strlen(path);
    if (len > 1 && path[len - 1] == '/') {
        if (len > sizeof trimmed) return false;
        memcpy(trimmed, path, len - 1);
        trimmed[len - 1] = '\0';
        path = trimmed;
    }
    struct stat st;
    return stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

// ---------------------------------------------------------------- files

int FileManip::CopyFile(const char* from, const char* to, bool overwrite) {
    int in = open(from, O_RDONLY);
    if (in < 0) return -1;
    int flags = O_WRONLY | O_CREAT | (overwrite ? O_TRUNC : O_EXCL);
    int out = open(to, flags, 0644);
    if (out < 0) {
        close(in);
        return -1;
    }
    char block[65536];
    ssize_t got;
    bool ok = true;
    while (ok && (got = read(in, block, sizeof block)) > 0) {
        // write may take less than asked: after 40000 of 65536 bytes the next round sends the
        // other 25536.
        for (ssize_t done = 0; done < got;) {
            ssize_t put = write(out, block + done, static_cast<size_t>(got - done));
            if (put <= 0) {
                ok = false;
                break;
            }
            done += put;
        }
    }
    if (got < 0) ok = false;
    close(in);
    if (close(out) != 0) ok = false;
    return ok ? 1 : -1;
}

// False when the name with .bak does not fit: the callers' 256 bytes allow names up to 251
// characters.
static bool BackupName(const char* name, char* out, size_t size) {
    int n = snprintf(out, size, "%s.bak", name);
    return n > 0 && static_cast<size_t>(n) < size;
}

// An existing backup is not overwritten, so the first one stays until RemoveBackupFile deletes it.
int FileManip::MakeBackup(const char* name) {
    char backup[256];
    if (!BackupName(name, backup, sizeof backup) || FileExists(backup)) return -1;
    return CopyFile(name, backup, false);
}

int FileManip::RestoreFromBackup(const char* name) {
    char backup[256];
    if (!BackupName(name, backup, sizeof backup)) return -1;
    return CopyFile(backup, name, true);
}

int FileManip::RemoveBackupFile(const char* name) {
    char backup[256];
    if (!BackupName(name, backup, sizeof backup)) return -1;
    return DeleteFileA(backup);
}

int FileManip::DeleteFileA(const char* path) {
    if (!FileExists(path)) return -1;
    return unlink(path) == 0 ? 1 : -1;
}

bool FileManip::FileExists(const char* path) { return access(path, F_OK) == 0; }

// ---------------------------------------------------------------- strings

void FileManip::SubStr(const char* s, int a, int b, char* out) {
    // Both ends are included, may come in either order and are clamped to the string: "hello" with
    // 3 and 1 gives "ell".
    int len = static_cast<int>(strlen(s));
    int lo = a < b ? a : b;
    int hi = a < b ? b : a;
    if (lo < 0) lo = 0;
    if (hi > len - 1) hi = len - 1;
    int n = 0;
    for (int i = lo; i <= hi; i++) out[n++] = s[i];
    out[n] = '\0';
}

int FileManip::StrPos(const char* s, const char* sub) {
    const char* hit = strstr(s, sub);
    return hit ? static_cast<int>(hit - s) : -1;
}

int FileManip::LastPos(const char* s, char c) {
    for (int i = static_cast<int>(strlen(s)) - 1; i >= 0; i--)
        if (s[i] == c) return i;
    return -1;
}

int FileManip::StrNchr(const char* s, char c, int n) {
    if (n < 1) return -1;
    // n counts from 1 and drops only on a match: the second '.' of "a.b.c" is at 3.
    for (int i = 0; s[i]; i++)
        if (s[i] == c && --n == 0) return i;
    return -1;
}

int FileManip::StrAllChr(const char* s, char c, int* out) {
    int found = 0;
    for (int i = 0; s[i]; i++)
        if (s[i] == c) out[found++] = i;
    return found;
}

int FileManip::StrRepChr(char* s, char from, char to) {
    int replaced = 0;
    for (char* p = s; *p; p++)
        if (*p == from) {
            *p = to;
            replaced++;
        }
    return replaced;
}

int FileManip::StrDelChr(char* s, char c) {
    int removed = 0;
    // `put` never runs ahead of `get`, so the string can be rewritten in place.
    char* put = s;
    for (const char* get = s; *get; get++) {
        if (*get == c) removed++;
        else *put++ = *get;
    }
    *put = '\0';
    return removed;
}

// Returns where the suffix starts: "song.TXT" with ".txt" gives 4 when case is folded, else -1.
static int EndsWith(const char* s, const char* suffix, bool foldCase) {
    int ls = static_cast<int>(strlen(s));
    int lx = static_cast<int>(strlen(suffix));
    if (lx > ls) return -1;
    const char* tail = s + ls - lx;
    for (int i = 0; i < lx; i++) {
        unsigned char a = static_cast<unsigned char>(tail[i]);
        unsigned char b = static_cast<unsigned char>(suffix[i]);
        if (foldCase ? toupper(a) != toupper(b) : a != b) return -1;
    }
    return ls - lx;
}

int FileManip::EndsIn(const char* s, const char* suffix) { return EndsWith(s, suffix, false); }

int FileManip::EndsCaseIn(const char* s, const char* suffix) { return EndsWith(s, suffix, true); }

// The buffer needs a spare byte and pos must lie within 0 to strlen(s); the + 1 moves the NUL
// along.
void FileManip::InsertChr(char* s, char c, int pos) {
    memmove(s + pos + 1, s + pos, strlen(s + pos) + 1);
    s[pos] = c;
}

// Drops leading blanks alone; trailing ones stay, and a string of blanks is left as it is.
void FileManip::Trim(char* s) {
    size_t lead = 0;
    while (s[lead] && isspace(static_cast<unsigned char>(s[lead]))) lead++;
    if (lead == 0 || s[lead] == '\0') return;  // nothing to drop, or only blanks
    memmove(s, s + lead, strlen(s + lead) + 1);
}

void FileManip::Squeeze(char* s) {
    char* put = s;
    bool pendingBlank = false;
    for (const char* get = s; *get; get++) {
        bool blank = static_cast<signed char>(*get) < 32 || *get == ' ';
        if (blank) {
            // A blank run is only noted here and written before the next word, so trailing blanks
            // vanish: " a  b " becomes "a b".
            pendingBlank = put != s;  // leading blanks are dropped
            continue;
        }
        if (pendingBlank) *put++ = ' ';
        pendingBlank = false;
        *put++ = *get;
    }
    *put = '\0';
}

// Cuts trailing zeros after the last dot but keeps one decimal: "2.500" becomes "2.5", "3.000"
// becomes "3.0".
void FileManip::SqueezeNumeric(char* s) {
    int dot = LastPos(s, '.');
    if (dot < 0) return;
    int end = static_cast<int>(strlen(s));
    if (end - dot - 1 < 2) return;
    while (end - 1 > dot + 1 && s[end - 1] == '0') s[--end] = '\0';
}

// *pText must come from malloc, since realloc may move it and the caller's pointer is updated.
// Returns -1 for text that is empty, starts with a newline or has none.
int FileManip::ReplaceNewlines(char** pText, const char* repl) {
    char* text = *pText;
    if (!text[0] || text[0] == '\n' || !strchr(text, '\n')) return -1;
    size_t replLen = strlen(repl);
    int replaced = 0;
    while (char* nl = strchr(*pText, '\n')) {
        if (replLen > 1) {
            size_t at = static_cast<size_t>(nl - *pText);
            size_t len = strlen(*pText);
            char* grown = static_cast<char*>(realloc(*pText, len + replLen));
            if (!grown) return replaced ? replaced : -1;
            *pText = grown;
            nl = grown + at;
            // len - at counts the tail with its NUL: for "a\nb" and a three-byte repl, 6 bytes are
            // allocated and 2 move from index 2 to 4.
            memmove(nl + replLen, nl + 1, len - at);
        }
        memcpy(nl, repl, replLen);
        replaced++;
    }
    return replaced;
}

// Leading blanks pass, since >> skips them, but whatever follows the number fails: " 1.5" is
// numeric, "1.5 " is not.
bool FileManip::IsNumeric(const char* s) {
    std::istringstream in(s);
    double value;
    if (!(in >> value)) return false;
    return in.peek() == std::char_traits<char>::eof();
}
