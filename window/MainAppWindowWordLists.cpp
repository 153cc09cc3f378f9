// MainAppWindow: the word lists, read on another thread while the window
// is built and shown. Until they are in, nothing is divided: the panes show
// their text unstyled, the gutters, unknown-word marks and spelling marks
// wait, and the status line says the lists are loading. Typing goes on as
// usual; once the lists are in, everything is divided from the text as it
// is then.
#include "MainAppWindowParts.h"

#include "ElasticSetting.h"
#include "RhymeColours.h"
#include "SongMeter.h"
#include "StatusLine.h"
#include "WordListLoader.h"

#include <FL/Fl.H>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <thread>
#include <unistd.h>

using namespace window_parts;

namespace {

const double kCheckEvery = 0.005;  // seconds between looks at the loading thread

// For --trace: when the lists came in, in milliseconds since the process
// started (as the start-up benchmark measures).
double MillisecondsSinceStart() {
    FILE* stat = fopen("/proc/self/stat", "r");
    if (!stat) return -1;
    unsigned long long startTicks = 0;
    // Field 22 is the start time in clock ticks after boot; the name in
    // field 2 may hold blanks, so scan from its closing parenthesis.
    char line[1024];
    const bool read = fgets(line, sizeof line, stat) != nullptr;
    fclose(stat);
    if (!read) return -1;
    const char* p = strrchr(line, ')');
    if (!p) return -1;
    if (sscanf(p + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %*u %*u %*d %*d %*d %*d %*d %*d %llu",
               &startTicks) != 1)
        return -1;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double ticks = static_cast<double>(sysconf(_SC_CLK_TCK));
    return (static_cast<double>(now.tv_sec) + now.tv_nsec / 1e9 - startTicks / ticks) * 1000.0;
}

// The message for damaged lists; "" when every list was read whole.
std::string DamageOf(SyllableDictionary& syllables, const RhymeDictionary& rhymes) {
    std::string damage;
    for (const std::string* list : {&syllables.Damage(), &syllables.Elastic().Damage(), &rhymes.Damage()})
        if (!list->empty()) damage += "\n" + *list;
    if (damage.empty()) return damage;
    return "Damaged word lists: the lines that could not be read are left out, and the words they held count as "
           "unknown." +
           damage;
}

}  // namespace

void MainAppWindow::StartWordLists() {
    mpWordListLoader = std::make_unique<WordListLoader>();
    Fl::add_timeout(kCheckEvery, wordListsCheck_cb, this);
}

void MainAppWindow::wordListsCheck_cb(void* window) {
    MainAppWindow* self = WindowOf(window);
    if (!self->mpWordListLoader || !self->mpWordListLoader->Ready()) {
        Fl::repeat_timeout(kCheckEvery, wordListsCheck_cb, window);
        return;
    }
    self->InstallWordLists();
}

void MainAppWindow::AwaitWordLists() {
    if (!mWordListsReady) InstallWordLists();
}

// The one place where the window changes from "loading" to "ready": every
// part that divides text is brought up to date from here.
void MainAppWindow::InstallWordLists() {
    Fl::remove_timeout(wordListsCheck_cb, this);
    if (!mpWordListLoader) return;
    mpWordListLoader->TakeInto(mSyllableDictionary, mRhymeDictionary);
    mpWordListLoader.reset();
    mWordListsReady = true;
    loadUserWords();  // after the shipped list: the user's divisions take precedence
    if (mSyllableDictionary.Trace()) {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        printf("word lists ready %.0f ms after start, at %lld ms\n", MillisecondsSinceStart(),
               static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count()));
        fflush(stdout);
    }
    if (mpSongMeter) mpSongMeter->SetListsReady(true);
    if (mpRhymeColours) mpRhymeColours->Reread();  // words read while loading had no rhymes
    SpellingWordsChanged();                        // the lyric forms the spelling accepts come from the lists
    StartSpelling();                               // its marks are drawn from now on
    RefreshRhymeListings();
    RestyleAndRedraw();
    UpdateStatusLine();
    // A damaged list serves with the lines it could read; the user hears of
    // it once, with the file and the first bad line.
    const std::string damage = DamageOf(mSyllableDictionary, mRhymeDictionary);
    if (!damage.empty()) Desktop().Message(damage.c_str());
}
