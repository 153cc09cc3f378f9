/*
 * Plays one request at a time across three kinds of thread. Play and Stop, on the caller's thread,
 * only change shared state under mMutex and wake the worker. The worker loads the synth once,
 * opens the output and waits, while the output's thread renders through RenderInto. Play, Stop and
 * the destructor each raise mGeneration, and a request whose number no longer matches falls silent
 * and ends.
 */
#include "TunePlayer.h"

#include "SoundFont.h"
#include "TuneSynth.h"

#include <algorithm>

TunePlayer::TunePlayer() : TunePlayer(Options()) {}

TunePlayer::TunePlayer(Options options) : mOptions(std::move(options)) {
    if (!mOptions.output) {
        mOptions.output = std::make_unique<DeviceOutput>();
    }
    // Started only once the output is set, since PlayOne uses it unchecked.
    mWorker = std::thread([this] { Run(); });
}

TunePlayer::~TunePlayer() {
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mQuit = true;
        ++mGeneration;
    }
    mWake.notify_all();
    mWorker.join();
}

void TunePlayer::Play(const Tune& tune, int firstNote, int endNote, int tempoPercent) {
    // Built before locking, so the arithmetic holds up no other thread.
    PlaySchedule schedule(tune, firstNote, endNote, tempoPercent);
    {
        std::lock_guard<std::mutex> lock(mMutex);
        // Replaces a request the worker has not yet taken, so the latest one plays.
        mPending = Request{std::move(schedule), ++mGeneration};
    }
    mWake.notify_all();
}

void TunePlayer::Stop() {
    {
        std::lock_guard<std::mutex> lock(mMutex);
        ++mGeneration;
        mPending.reset();
        // A Failed message stays readable after Stop, and Loading is left for PlayOne to settle.
        if (mProgress.state == PlayState::Playing) {
            mProgress = PlayProgress();
        }
    }
    mWake.notify_all();
    Notify();
}

PlayProgress TunePlayer::Progress() const {
    std::lock_guard<std::mutex> lock(mMutex);
    PlayProgress progress = mProgress;
    if (progress.state == PlayState::Playing) {
        // RenderInto updates mNote alone, so the note in mProgress may be out of date.
        progress.note = mNote;
    }
    return progress;
}

void TunePlayer::SetListener(std::function<void()> listener) {
    std::lock_guard<std::mutex> lock(mMutex);
    mListener = std::move(listener);
}

void TunePlayer::Notify() {
    std::function<void()> listener;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        // Copied under the lock but called outside it: a listener that calls Progress would
        // otherwise lock mMutex twice.
        listener = mListener;
    }
    if (listener) {
        listener();
    }
}

void TunePlayer::SetProgress(PlayState state, int note, const std::string& message) {
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mProgress = {state, note, message};
        mNote = note;
    }
    Notify();
}

void TunePlayer::Run() {
    std::unique_lock<std::mutex> lock(mMutex);
    while (true) {
        mWake.wait(lock, [this] { return mQuit || mPending; });
        if (mQuit) {
            return;
        }
        Request request = std::move(*mPending);
        mPending.reset();
        // PlayOne takes the lock itself, and Play and Stop need it while a tune sounds.
        lock.unlock();
        PlayOne(request);
        lock.lock();
    }
}

bool TunePlayer::LoadSynth() {
    if (mSynth && mSynth->Loaded()) {
        return true;
    }
    SetProgress(PlayState::Loading, -1);
    std::string path = mOptions.soundFonts.empty() ? FindSoundFont() : FindSoundFont(mOptions.soundFonts);
    if (path.empty()) {
        SetProgress(PlayState::Failed, -1, NoSoundFontMessage());
        return false;
    }
    auto synth = std::make_unique<TuneSynth>(mOptions.sampleRate);
    std::string failure = synth->LoadSoundFont(path);
    if (!failure.empty()) {
        SetProgress(PlayState::Failed, -1, failure);
        return false;
    }
    // Kept only after a successful load, so a failed one is tried again at the next Play.
    mSynth = std::move(synth);
    return true;
}

void TunePlayer::PlayOne(const Request& request) {
    if (!LoadSynth()) {
        return;
    }
    unsigned generation = request.generation;
    if (mGeneration != generation) {
        SetProgress(PlayState::Idle, -1);  // stopped while the sound font loaded
        return;
    }
    mSynth->Start(request.schedule);
    {
        std::lock_guard<std::mutex> lock(mMutex);
        // Cleared before Open, or the flag left by the last tune would end this one at once.
        mFinished = false;
    }
    SetProgress(PlayState::Playing, -1);
    std::string failure = mOptions.output->Open(
        mOptions.sampleRate,
        [this, generation](int frames, float* left, float* right) { RenderInto(generation, frames, left, right); });
    if (!failure.empty()) {
        SetProgress(PlayState::Failed, -1, failure);
        return;
    }
    {
        std::unique_lock<std::mutex> lock(mMutex);
        mWake.wait(lock, [&] { return mFinished || mQuit || mGeneration != generation; });
    }
    // Close comes first: once it returns, the output's thread no longer renders and the worker has
    // the synth to itself.
    mOptions.output->Close();
    mSynth->Silence();
    std::unique_lock<std::mutex> lock(mMutex);
    // When a newer Play is waiting, the state is left as it is, so listeners see no Idle between
    // the two tunes.
    if (mGeneration == generation || !mPending) {
        mProgress = PlayProgress();
        mNote = -1;
        lock.unlock();
        Notify();
    }
}

// On the output's thread.
void TunePlayer::RenderInto(unsigned generation, int frames, float* left, float* right) {
    bool finished = true;
    if (mGeneration == generation) {
        finished = !mSynth->Render(frames, left, right);
    } else {
        std::fill(left, left + frames, 0.0f);  // stopped: silence at once
        std::fill(right, right + frames, 0.0f);
    }
    int note = finished ? -1 : mSynth->NoteAtPosition();
    // exchange hands back the previous note, so the listener is called when the note changes, not
    // for every block.
    if (note != mNote.exchange(note)) {
        Notify();
    }
    if (finished) {
        {
            std::lock_guard<std::mutex> lock(mMutex);
            mFinished = true;
        }
        // The worker closes the output, not this thread, because Close joins the thread running
        // here.
        mWake.notify_all();
    }
}
