/*
 * Runs a private Xvfb server and acts on it as the user, the monitor and the window manager would.
 * start_virtual_display must come first: it sets the environment that SDL reads and opens the
 * connection that the other functions share. Functions that concern the window find it through
 * the_window, which waits for it. Requests are followed by XSync where the server has to have
 * handled them before the caller goes on.
 */
#include "sdl/virtual_display.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <thread>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace keldrave::test {
namespace {

Display* display = nullptr;

// The server picks a free number, and writes it to the pipe once it is ready.
std::string start_server() {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
    // Both strings are made before the fork, so the child has little to do but make system calls
    // until it becomes the server.
    const std::string report_to = std::to_string(ends[1]);
    const std::string screen = fmt::format("{}x{}x24", desktop_size.x, desktop_size.y);
    if (fork() == 0) {
        // The request survives the exec. It is tied to the thread that forked, so the server ends
        // as soon as that thread does.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDOUT_FILENO);
        dup2(nowhere, STDERR_FILENO);
        execlp("Xvfb", "Xvfb", "-displayfd", report_to.c_str(), "-screen", "0", screen.c_str(),
               "-nolisten", "tcp", "-noreset", nullptr);
        // Reached when Xvfb could not be run. _exit skips the exit handlers that the child has
        // inherited from the test.
        _exit(1);
    }
    // While this end stayed open here, the read below would wait forever for a server that had
    // died.
    close(ends[1]);
    std::string name = ":";
    // A report of "57" and a newline gives ":57". The name is still ":" if the pipe closes without
    // a digit.
    for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) name += digit;
    close(ends[0]);
    if (name == ":") throw std::runtime_error("cannot start Xvfb");
    return name;
}

XWindowAttributes attributes(Window window) {
    XWindowAttributes result{};
    XGetWindowAttributes(display, window, &result);
    return result;
}

Window top_window() {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
    Window found = 0;
    // The server lists windows from the bottom up, so the last viewable one is the topmost. The
    // result is 0 while none is mapped.
    for (unsigned i = 0; i < count; ++i) {
        if (attributes(children[i]).map_state == IsViewable) found = children[i];
    }
    XFree(children);
    return found;
}

Window the_window() {
    // 6000 tries, 10 ms apart, give a slow start about a minute.
    for (int attempt = 0; attempt < 6000; ++attempt) {
        if (const Window window = top_window(); window != 0) return window;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    throw std::runtime_error("no window has appeared");
}

void queue_key(const char* key, bool down) {
    XTestFakeKeyEvent(display, XKeysymToKeycode(display, XStringToKeysym(key)), down, CurrentTime);
}

}  // namespace

void start_virtual_display() {
    const std::string name = start_server();
    setenv("DISPLAY", name.c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    setenv("SDL_VIDEODRIVER", "x11", 1);
    // Otherwise SDL has the bus library launch a bus for this display, which leaks when it fails.
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    // Has to precede the opening of the display, because tests use this connection from more than
    // one thread.
    XInitThreads();
    display = XOpenDisplay(name.c_str());
    if (display == nullptr) throw std::runtime_error("cannot reach Xvfb");
    // Messages to the window manager are sent to the root window. Selecting these events lets
    // full_screen_requested receive them, and the XSync puts the selection in force before a
    // window is opened.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
}

Point window_corner() {
    const XWindowAttributes window = attributes(the_window());
    return {window.x, window.y};
}

Point window_size() {
    const XWindowAttributes window = attributes(the_window());
    return {window.width, window.height};
}

std::string window_title() {
    XTextProperty name{};
    if (XGetWMName(display, the_window(), &name) == 0) return "";
    std::string title(name.value, name.value + name.nitems);
    XFree(name.value);
    return title;
}

void give_window_focus() {
    // Without a window manager nothing else hands the keyboard to the window.
    XSetInputFocus(display, the_window(), RevertToPointerRoot, CurrentTime);
    XSync(display, False);
}

int window_pixel(int x, int y) {
    XImage* const image = XGetImage(display, the_window(), x, y, 1, 1, AllPlanes, ZPixmap);
    // A pixel of depth 24 sits in 32 bits; the mask drops the spare byte.
    const int color = static_cast<int>(XGetPixel(image, 0, 0) & 0xffffff);
    XDestroyImage(image);
    return color;
}

std::vector<int> desktop_pixels(Point corner, Point size) {
    XImage* const image = XGetImage(display, DefaultRootWindow(display), corner.x, corner.y, size.x,
                                    size.y, AllPlanes, ZPixmap);
    std::vector<int> colors(static_cast<std::size_t>(size.x) * size.y);
    // Copying in one go relies on 32 bits per pixel, which also leaves no padding between the
    // rows.
    std::memcpy(colors.data(), image->data, colors.size() * sizeof(int));
    XDestroyImage(image);
    for (int& color : colors) color &= 0xffffff;
    return colors;
}

void resize_window(Point size) {
    // The window goes to the desktop's corner too, so a full-screen size covers the desktop
    // exactly.
    XMoveResizeWindow(display, the_window(), 0, 0, size.x, size.y);
    XSync(display, False);
}

void press_close_button() {
    XEvent event{};
    // The same message a window manager sends: the program is asked to close and may decide how.
    event.xclient.type = ClientMessage;
    event.xclient.window = the_window();
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
    XSync(display, False);
}

bool full_screen_requested() {
    // Kept between calls, because reading the messages removes them from the queue. A call that
    // finds none repeats the last answer.
    static bool requested = false;
    const Atom full_screen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
    for (XEvent event; XCheckTypedEvent(display, ClientMessage, &event) == True;) {
        const auto& [add, state, second_state, source, unused] = event.xclient.data.l;
        // The first number is 0 for a request to leave the state. Messages about other states
        // change nothing.
        if (static_cast<Atom>(state) == full_screen) requested = add != 0;
    }
    return requested;
}

void tap_keys(std::initializer_list<const char*> keys) {
    for (const char* key : keys) queue_key(key, true);
    for (const char* key : keys) queue_key(key, false);
    XSync(display, False);
}

void hold_key(const char* key) {
    queue_key(key, true);
    XSync(display, False);
}

void release_key(const char* key) {
    queue_key(key, false);
    XSync(display, False);
}

void xdotool(const std::string& commands) {
    if (std::system(("xdotool " + commands).c_str()) != 0) {
        throw std::runtime_error("xdotool failed: " + commands);
    }
}

}  // namespace keldrave::test
