// WordListLoader: reads the window's word lists (the syllable list with its
// elastic and common words, and the pronouncing dictionary) on a thread of
// its own, so that the window can be shown before they are in memory. The
// window asks Ready() from its own thread and then moves the lists into its
// dictionaries with TakeInto. GUI-free.
//
// A damaged syllable list ends the program after the format-error hook has
// told the user (WordSyllable). On the loading thread the hook must not
// open a dialog: it calls FailOnLoadingThread, which hands the message to
// the window's thread (Failure) and never returns.
//
// Trying the loading state by hand: QUORVA_WORDLIST_DELAY_MS=N makes the
// thread wait N milliseconds before reading. Tests hold it instead (Hold).
#ifndef QUORVA_WORDLISTLOADER_H
#define QUORVA_WORDLISTLOADER_H

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

class RhymeDictionary;
class SyllableDictionary;

class WordListLoader {
public:
    // Starts reading the lists of the program's data folder.
    WordListLoader();
    // Waits for the thread.
    ~WordListLoader();
    WordListLoader(const WordListLoader&) = delete;
    WordListLoader& operator=(const WordListLoader&) = delete;

    // True once the lists are read (or reading failed: see Failure).
    bool Ready() const { return mReady.load(std::memory_order_acquire); }
    // Waits until the lists are read and moves them into the given
    // dictionaries (their user entries stay). Not after a failure: that
    // thread never ends.
    void TakeInto(SyllableDictionary& syllables, RhymeDictionary& rhymes);

    // The message of a damaged list, once Ready; "" when none.
    std::string Failure() const;
    // True on a loader's thread.
    static bool OnLoadingThread();
    // Called by the format-error hook on the loading thread: keeps the
    // message for the window's thread and blocks that thread for good.
    [[noreturn]] static void FailOnLoadingThread(const char* message);

    // Tests: loaders started while held wait before reading until Release.
    static void Hold();
    static void Release();

private:
    void Run();

    std::unique_ptr<SyllableDictionary> mpSyllables;
    std::unique_ptr<RhymeDictionary> mpRhymes;
    std::atomic<bool> mReady{false};
    mutable std::mutex mFailureLock;
    std::string mFailure;
    std::thread mThread;
};

#endif
