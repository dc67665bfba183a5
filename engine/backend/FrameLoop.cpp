// The runtime on SDL: turns its events into touches, keys and life-cycle calls, and paces the frames.

#include "engine/Application.h"
#include "engine/Runtime.h"
#include "engine/backend/Mixer.h"
#include "engine/backend/Window.h"
#include "engine/scene/Stage.h"

#include <chrono>
#include <thread>

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

// A step takes in all waiting events before it advances the stage, so input counts in the frame
// that follows it. Drawing and the sleep until the next frame come last.
class FrameLoop final : public Runtime {
public:
    FrameLoop(Options options, std::unique_ptr<backend::Window> window)
        : mOptions(std::move(options)), mWindow(std::move(window)) {}

    // The body runs before the members are destroyed, so the stage is emptied while the window is
    // still open.
    ~FrameLoop() override {
        stage().clear();
        audio().setSpeaker(nullptr);
    }

    bool step() override {
        if (!stage().isFrameLoopRunning())
            sleepUntilEvent();
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            if (event.type == SDL_QUIT)
                return false;
            handle(event);
        }
        // Asked again, since the events just handled may have started or stopped the loop.
        if (stage().isFrameLoopRunning()) {
            const Clock::time_point now = Clock::now();
            stage().advance(Seconds(now - std::exchange(mLastFrame, now)).count());
            drawIfChanged();
            // The wait counts from the start of the frame, so the work is part of the interval: at
            // 1/60 s, 5 ms of work leave a sleep of about 11.4 ms. When the frame took longer than
            // that, this returns at once.
            std::this_thread::sleep_until(now + Seconds(stage().frameInterval() - kWakingTime));
        }
        return !stage().hasEnded();
    }

    [[nodiscard]] std::string rendererName() const override { return mWindow->rendererName(); }

private:
    /// A sleep overruns by about this much, which would cost a refresh now and then.
    static constexpr float kWakingTime = 0.0003f;

    void sleepUntilEvent() {
        // The host gets a turn now and then, though nothing happens.
        constexpr int kLongestSleepMs = 500;
        // With a null pointer the event stays in the queue, for the polling in `step()` to handle.
        SDL_WaitEventTimeout(nullptr, kLongestSleepMs);
        // Leaves the time asleep out of the animation: if an event starts the loop after 400 ms,
        // the first advance does not jump by 0.4 s.
        mLastFrame = Clock::now();
    }

    void drawIfChanged() {
        stage().render(mFrame);
        // The flag is taken first, whatever the comparison gives. The other way round, a changed
        // frame would leave it set and the next one would be presented for nothing.
        if (!std::exchange(mDamaged, false) && mFrame == mShown)
            return;
        mWindow->present(mFrame, visibleSize());
        std::swap(mFrame, mShown);
        if (mOptions.onFirstFrame)
            std::exchange(mOptions.onFirstFrame, nullptr)();
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                touch(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended, event.button.x,
                      event.button.y);
            break;
        case SDL_MOUSEMOTION:
            touch(TouchPhase::Moved, event.motion.x, event.motion.y);
            break;
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_ESCAPE)
                stage().releaseKey(Key::Back);
            break;
        case SDL_WINDOWEVENT:
            handle(event.window);
            break;
        // A lost device takes the textures with it, so both the uploads and the lasting picture
        // must be made again. Lost targets, below, cost only the picture. In both cases the draw
        // list may be unchanged, so only `mDamaged` brings about a new frame.
        case SDL_RENDER_DEVICE_RESET:
            mWindow->renderer().forgetTextures();
            mWindow->forgetPicture();
            mDamaged = true;
            break;
        case SDL_RENDER_TARGETS_RESET:
            mWindow->forgetPicture();
            mDamaged = true;
            break;
        default:
            break;
        }
    }

    void handle(const SDL_WindowEvent& event) {
        mDamaged = true;
        if (event.event == SDL_WINDOWEVENT_MINIMIZED || event.event == SDL_WINDOWEVENT_HIDDEN)
            setActive(false);
        else if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_SHOWN)
            setActive(true);
    }

    // Only the start of a touch has to lie within the visible part. Moves and ends pass from
    // anywhere, so a drag that leaves the frame can still finish.
    void touch(TouchPhase phase, int x, int y) {
        const Vec2 location = mWindow->toDesign(x, y, visibleSize());
        // The black around the frame is no part of the screen.
        if (phase != TouchPhase::Began || visibleRect().contains(location))
            stage().touch(phase, location);
    }

    void setActive(bool active) {
        // Hiding a window may bring more than one of these events; only a real change reaches the
        // application.
        if (std::exchange(mActive, active) == active)
            return;
        if (active) {
            Application::current()->onForeground();
        } else {
            stage().keepTouchFor(nullptr);
            Application::current()->onBackground();
        }
        if (mOptions.onActiveChanged)
            mOptions.onActiveChanged(active);
    }

    Options mOptions;
    std::unique_ptr<backend::Window> mWindow;
    DrawList mFrame, mShown;
    Clock::time_point mLastFrame = Clock::now();
    // Starting active, the window's first shown event makes no `onForeground` call. Starting
    // damaged, the first frame is presented even if its list is empty and so equals `mShown`.
    bool mActive = true, mDamaged = true;
};

} // namespace

// The window, speaker and view are set up before `onLaunch`, so the application can use them
// there. A null result comes with the reason in `problem`, except that a missing sound device does
// not stop the launch: the speaker is then null.
std::unique_ptr<Runtime> Runtime::open(Options options, std::string& problem) {
    Application* application = Application::current();
    if (!application) {
        problem = "there is no application to run";
        return nullptr;
    }
    auto window = backend::Window::open(options.title, options.frame, application->contextAttributes(), problem);
    if (!window)
        return nullptr;
    audio().setSpeaker(backend::openSpeaker());
    stage().setView(View(options.title, options.frame));
    if (!application->onLaunch()) {
        problem = "the application did not start";
        return nullptr;
    }
    return std::make_unique<FrameLoop>(std::move(options), std::move(window));
}

} // namespace engine
