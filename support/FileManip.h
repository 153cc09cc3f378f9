// FileManip: stateless helpers for the program's few file operations and
// small in-place edits and searches on NUL-terminated byte strings.
// File operations return 1 for success and -1 for failure unless noted;
// searches that find nothing return -1.
#ifndef QUORVA_FILEMANIP_H
#define QUORVA_FILEMANIP_H

#include "List.h"

class FileManip {
public:
    // Files and folders
    static int GetAppPath(char* buf);  // buf holds at least 256 bytes
    static const char* GetLocalAppData();
    static int LoadFile(const char* path, List<char*>& lines, bool stripNewline);
    static int GetDir(const char* path, List<char*>& names);
    static bool IsDir(const char* path);
    static int MakeBackup(const char* name);
    static int RestoreFromBackup(const char* name);
    static int RemoveBackupFile(const char* name);
    static int DeleteFileA(const char* path);
    static bool FileExists(const char* path);

    // Strings
    static void SubStr(const char* s, int a, int b, char* out);
    static int StrPos(const char* s, const char* sub);
    static int LastPos(const char* s, char c);
    static int StrNchr(const char* s, char c, int n);
    static int StrAllChr(const char* s, char c, int* out);
    static int StrRepChr(char* s, char from, char to);
    static int StrDelChr(char* s, char c);
    static int EndsIn(const char* s, const char* suffix);
    static int EndsCaseIn(const char* s, const char* suffix);
    static void InsertChr(char* s, char c, int pos);
    static void Trim(char* s);
    static void Squeeze(char* s);
    static void SqueezeNumeric(char* s);
    static int ReplaceNewlines(char** pText, const char* repl);
    static bool IsNumeric(const char* s);

private:
    static int CopyFile(const char* from, const char* to, bool overwrite);
};

#endif
