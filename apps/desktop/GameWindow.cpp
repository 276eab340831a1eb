/*
 * Opens an SDL window with an OpenGL ES context and runs the game in it. play() starts the game,
 * then alternates between draining the event queue into handle() and calling runFrame(), which
 * draws and presents one frame. Events become touches, typed text, key presses, or a change to
 * closed_ and minimised_, the two flags that steer the loop. Video has to be up before the window,
 * and the window before the context; the order of the members gives that, and takes them down in
 * reverse.
 */
#include "GameWindow.h"

#include <chrono>
#include <optional>
#include <stdexcept>
#include <thread>

#include "core/app/GameApplication.h"
#include "core/app/NativeEntry.h"
#include "desktop/shell/FramePacer.h"
#include "engine/draw/ContextAttributes.h"
#include "engine/draw/Renderer.h"
#include "engine/input/Input.h"
#include "engine/input/TextInput.h"
#include "engine/io/Device.h"
#include "engine/io/Workers.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Director.h"

namespace torvixer {
namespace {

constexpr int kMouseTouch = -1;
/// Waiting for a slower display would slow the race down.
constexpr int kSlowestSyncedHertz = 59;

// Call it straight after the SDL call that failed, since a later one may replace the message.
[[noreturn]] void failWith(const std::string& problem) {
    throw std::runtime_error(problem + ": " + SDL_GetError());
}

std::optional<Key> keyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_SPACE: return Key::Space;
        case SDLK_ESCAPE: return Key::Escape;
        default: return std::nullopt;
    }
}

void touchWithMouse(TouchPhase phase, int x, int y) {
    Input::touch(phase, {kMouseTouch, Input::fromPixels(static_cast<float>(x), static_cast<float>(y))});
}

}  // namespace

GameWindow::Video::Video() {
    // Left to itself SDL would fall back on a driver that shows nothing.
    const bool x11 = SDL_getenv("DISPLAY");
    const bool wayland = SDL_getenv("WAYLAND_DISPLAY");
    if (!x11 && !wayland && !SDL_getenv("SDL_VIDEODRIVER")) throw std::runtime_error("there is no display");
    // SDL tries the list from left to right, so a Wayland session gets X11 where that works and
    // Wayland otherwise. A hint of normal priority yields to the environment variable of the same
    // name, so a driver picked there still wins.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland ? "x11,wayland" : "x11");
    // SDL would otherwise send mouse events for each finger too, and handle() would turn one tap
    // into two touches.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) failWith("cannot open the display");
}

GameWindow::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GameWindow::GameWindow(const Options& options) {
    // SDL reads the attributes while it creates the window and the context, so they must be set
    // before either.
    setContextAttributes();

    SDL_DisplayMode display{};
    SDL_GetDesktopDisplayMode(0, &display);
    window_.reset(SDL_CreateWindow(
        "Torvixer", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
        options.fullscreen ? display.w : options.width, options.fullscreen ? display.h : options.height,
        SDL_WINDOW_OPENGL | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0)));
    if (!window_) failWith("cannot open a window");
    context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) failWith("cannot draw with OpenGL ES 1.1");
    // A display at 60 Hz passes the test and each swap waits for it; at 50 Hz the swap does not
    // wait and the pacer in play() alone sets the rate. A rate of 0, unknown or from a failed
    // query, also turns the waiting off.
    SDL_GL_SetSwapInterval(display.refresh_rate >= kSlowestSyncedHertz ? 1 : 0);
}

void GameWindow::play() {
    // A quit, from the window or a signal, stays queued for the loop below.
    Workers::setQuitCheck([] {
        SDL_PumpEvents();
        return SDL_HasEvent(SDL_QUIT) == SDL_TRUE;
    });
    int width = 0;
    int height = 0;
    // The size comes from the window itself, as a fullscreen window does not have the size in the
    // options.
    SDL_GL_GetDrawableSize(window_.get(), &width, &height);
    nativeInit(width, height);

    FramePacer pacer;
    while (!closed_) {
        // While minimised, SDL_WaitEvent blocks, so no frames run until the window is shown again
        // or closed. closed_ is tested before each call; otherwise a quit while minimised would
        // wait for one more event. After a quit, one last frame still runs.
        SDL_Event event;
        while (!closed_ && (minimised_ ? SDL_WaitEvent(&event) : SDL_PollEvent(&event))) handle(event);
        runFrame();
        // With an interval of 20 ms, a frame that finishes 15 ms after the last due time sleeps
        // for 5 ms; one that is late sleeps for 0.
        const double seconds = pacer.wait(Clock::now(), Director::shared().frameInterval());
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    }
}

void GameWindow::runFrame() {
    // This sets the race's latches for the frame about to run; after frame() they would act one
    // frame late.
    keyboard_.beforeFrame();
    Director::shared().frame();
    SDL_GL_SwapWindow(window_.get());
    Renderer::waitForSurface();

    Device::keepsAwake() ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    const bool typing = TextInput::focused();
    if (typing != (SDL_IsTextInputActive() == SDL_TRUE)) typing ? SDL_StartTextInput() : SDL_StopTextInput();
}

void GameWindow::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: closed_ = true; break;
        case SDL_WINDOWEVENT: handleWindow(event.window); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: handleKey(event.key); break;
        case SDL_TEXTINPUT: Input::type(event.text.text); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: handleFinger(event.tfinger); break;
        case SDL_MOUSEMOTION: touchWithMouse(TouchPhase::Moved, event.motion.x, event.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            touchWithMouse(event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended,
                           event.button.x, event.button.y);
            break;
        default: break;
    }
}

void GameWindow::handleKey(const SDL_KeyboardEvent& event) {
    const bool pressed = event.state == SDL_PRESSED;
    // Backspace comes before the test for repeats below, so holding it keeps deleting, while a
    // held driving key counts as one press.
    if (pressed && event.keysym.sym == SDLK_BACKSPACE) Input::deleteBackward();
    const auto key = keyOf(event.keysym.sym);
    if (key && !event.repeat) pressed ? keyboard_.press(*key) : keyboard_.release(*key);
}

void GameWindow::handleFinger(const SDL_TouchFingerEvent& event) {
    // A trackpad reports fingers as well, but it moves the pointer, which already arrives as mouse
    // events.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                             : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                          : TouchPhase::Moved;
    // SDL gives positions from 0 to 1 with y downwards, and the game wants y upwards. In a window
    // of 640 by 360, a finger at (0.25, 0.25) lands on (160, 270).
    const Size window = Director::shared().windowSize();
    Input::touch(phase,
                 {static_cast<int>(event.fingerId), {event.x * window.width, (1 - event.y) * window.height}});
}

// The tests of minimised_ keep the two calls paired: a repeated event does not enter the
// background twice, and maximising a visible window does not enter the foreground.
void GameWindow::handleWindow(const SDL_WindowEvent& event) {
    const bool shown = event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED;
    if (event.event == SDL_WINDOWEVENT_MINIMIZED && !minimised_) {
        minimised_ = true;
        GameApplication::shared().enterBackground();
    } else if (shown && minimised_) {
        minimised_ = false;
        GameApplication::shared().enterForeground();
    }
}

}  // namespace torvixer
