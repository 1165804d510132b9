/*
 * Acts as the user's hand and eye on an X display: it injects pointer and key events through
 * XTEST, reads pixels back from the root window, and inspects the window tree, focus, grabs and
 * selections. All of it goes over one connection, opened by the constructor and closed by the
 * destructor. Input calls end with a sync, so the server has handled the event on return, but the
 * program under test may not have reacted yet; callers poll for the effect. Move requests are
 * collected only after watching has begun, and the check for a window manager keeps a probe window
 * between calls, so it has to be repeated until it holds.
 */
#include "tests/x11/x_session.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <thread>

namespace x11_harness {
namespace {

// Scales one colour channel of a raw pixel to 0..255, whatever its width. With the mask 0xF800 the
// shift is 11 and the maximum 31, so a stored 31 gives 255 and a stored 16 gives 131. A mask of
// zero gives 0 and so avoids a division by zero.
int ChannelFromMask(unsigned long pixel, unsigned long mask)
{
    if (mask == 0)
        return 0;
    const int shift = std::countr_zero(mask);
    const unsigned long max = mask >> shift;
    return static_cast<int>(((pixel & mask) >> shift) * 255 / max);
}

unsigned long PixelFromRgb(const Visual* visual, QRgb colour)
{
    // The way back from ChannelFromMask, with 127 added to round to the nearest step: 128 in a
    // five-bit channel is (128 * 31 + 127) / 255 = 16. The mask must not be zero, which holds for
    // a true-colour visual.
    auto channel = [](int value, unsigned long mask) {
        const int shift = std::countr_zero(mask);
        const unsigned long max = mask >> shift;
        return ((static_cast<unsigned long>(value) * max + 127) / 255) << shift;
    };
    return channel(qRed(colour), visual->red_mask) | channel(qGreen(colour), visual->green_mask) |
           channel(qBlue(colour), visual->blue_mask);
}

// Empty both for a window without a name and for one that has vanished; CollectTopLevels takes
// either for a possible frame and looks inside.
std::string WindowName(Display* display, Window window)
{
    char* name = nullptr;
    if (!XFetchName(display, window, &name) || !name)
        return {};
    std::string result(name);
    XFree(name);
    return result;
}

/// Top-level client windows: children of the root, or, where a window
/// manager has put a client into a frame, the named windows inside it.
/// A named window's own children (the piece window) are not top-level.
void CollectTopLevels(Display* display, Window parent, int depth, std::vector<std::pair<Window, std::string>>& out)
{
    Window root = 0, parentOfParent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, parent, &root, &parentOfParent, &children, &count))
        return;
    for (unsigned i = 0; i < count; ++i) {
        std::string name = WindowName(display, children[i]);
        if (!name.empty())
            out.emplace_back(children[i], std::move(name));
        else if (depth < 4)
            CollectTopLevels(display, children[i], depth + 1, out);
    }
    if (children)
        XFree(children);
}

bool IsShown(Display* display, Window window)
{
    XWindowAttributes attributes {};
    // Viewable means that the window and all its ancestors are mapped, so a client inside an
    // unmapped frame does not count as shown.
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

// Errors about windows that vanished while we looked are expected: the
// program under test opens and closes windows whenever it likes.
int IgnoreErrors(Display*, XErrorEvent*)
{
    return 0;
}

}  // namespace

XSession::XSession(const std::string& display)
{
    display_ = XOpenDisplay(display.c_str());
    if (!display_)
        throw std::runtime_error("cannot connect to X display " + display);
    // The handler holds for the whole process, not just this connection. Xlib's default one would
    // end the test on the first error; with this one, failed calls show only in their return
    // values, which is why the methods here check them.
    XSetErrorHandler(IgnoreErrors);
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display_, &event, &error, &major, &minor)) {
        // The destructor does not run when the constructor throws, so the connection is closed by
        // hand.
        XCloseDisplay(display_);
        throw std::runtime_error("the X server lacks the XTEST extension");
    }
    // Start with the pointer in a corner, away from every window and tooltip.
    MoveTo({0, 0});
}

XSession::~XSession()
{
    XCloseDisplay(display_);
}

QSize XSession::ScreenSize() const
{
    const int screen = DefaultScreen(display_);
    return {DisplayWidth(display_, screen), DisplayHeight(display_, screen)};
}

QImage XSession::Grab(QRect area) const
{
    // XGetImage fails for an area reaching beyond the screen, so the area is cut to it first. The
    // result can thus be smaller than asked: 100 x 50 at (-10, 0) comes back as 90 x 50, and an
    // area wholly outside as an empty image.
    area &= QRect(QPoint(0, 0), ScreenSize());
    QImage result(area.size(), QImage::Format_RGB32);
    if (area.isEmpty())
        return result;
    auto destroy = [](XImage* image) { XDestroyImage(image); };
    // XDestroyImage is a macro, hence the lambda around it. The pointer frees the image on every
    // way out, and skips the call when XGetImage gave null.
    std::unique_ptr<XImage, decltype(destroy)> image(
        XGetImage(display_, DefaultRootWindow(display_), area.x(), area.y(), static_cast<unsigned>(area.width()),
                  static_cast<unsigned>(area.height()), AllPlanes, ZPixmap),
        destroy);
    if (!image)
        throw std::runtime_error("XGetImage failed");
    for (int y = 0; y < area.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < area.width(); ++x) {
            const unsigned long pixel = XGetPixel(image.get(), x, y);
            // The masks come from the image itself, so the loop does not depend on the server's
            // pixel layout. qRgb sets the alpha byte to 255, so compare colours without it or with
            // an opaque one.
            line[x] = qRgb(ChannelFromMask(pixel, image->red_mask), ChannelFromMask(pixel, image->green_mask),
                           ChannelFromMask(pixel, image->blue_mask));
        }
    }
    return result;
}

QRgb XSession::PixelAt(QPoint at) const
{
    // The point must lie on the screen: elsewhere Grab gives an empty image that has no pixel to
    // read.
    return Grab(QRect(at, QSize(1, 1))).pixel(0, 0);
}

void XSession::ShowBackdrop(QRgb colour)
{
    // The server keeps the root's background while any client stays
    // connected (and the server runs with -noreset): this session does.
    const Window root = DefaultRootWindow(display_);
    XSetWindowBackground(display_, root, PixelFromRgb(DefaultVisual(display_, DefaultScreen(display_)), colour));
    // Setting the background paints nothing by itself; clearing the root makes the new colour
    // appear now.
    XClearWindow(display_, root);
    XSync(display_, False);
}

std::vector<XSession::WindowId> XSession::ViewableWindowsTitled(const std::string& title) const
{
    std::vector<std::pair<Window, std::string>> all;
    CollectTopLevels(display_, DefaultRootWindow(display_), 0, all);
    std::vector<WindowId> found;
    // Names are compared whole, not by part. A window can vanish between the walk and this check;
    // IsShown is then false and it is left out.
    for (const auto& [window, name] : all)
        if (name == title && IsShown(display_, window))
            found.push_back(window);
    return found;
}

// Where the window's inside lies on the screen, without border or frame. An empty rectangle means
// that the window is gone, so callers can poll with isEmpty().
QRect XSession::Geometry(WindowId window) const
{
    XWindowAttributes attributes {};
    if (!XGetWindowAttributes(display_, window, &attributes))
        return {};
    int x = 0, y = 0;
    Window child = 0;
    // The x and y among the attributes are relative to the parent, which under a window manager
    // may be a frame. Translating the window's own origin to the root gives screen coordinates in
    // both cases.
    XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
    return {x, y, attributes.width, attributes.height};
}

std::string XSession::ClassHint(WindowId window) const
{
    XClassHint hint {};
    if (!XGetClassHint(display_, window, &hint))
        return {};
    // Instance and class joined by a dot; either part may be empty. Xlib allocates both strings
    // and leaves it to the caller to free them.
    std::string both = std::string(hint.res_name ? hint.res_name : "") + "." + (hint.res_class ? hint.res_class : "");
    XFree(hint.res_name);
    XFree(hint.res_class);
    return both;
}

namespace {

void DescribeTree(Display* display, Window window, int depth, std::string& out)
{
    XWindowAttributes attributes {};
    if (!XGetWindowAttributes(display, window, &attributes))
        return;
    char line[160];
    // The starred width with an empty string makes the indent, two spaces a level: six at depth 3.
    // Positions here are relative to the parent, unlike those of Geometry, and a long title is cut
    // by the buffer's size.
    std::snprintf(line, sizeof line, "%*s0x%lx \"%s\" %dx%d+%d+%d %s\n", 2 * depth, "", window,
                  WindowName(display, window).c_str(), attributes.width, attributes.height, attributes.x,
                  attributes.y,
                  attributes.map_state == IsViewable ? "viewable" : attributes.map_state == IsUnviewable ? "unviewable"
                                                                                                        : "unmapped");
    out += line;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count))
        return;
    for (unsigned i = 0; i < count; ++i)
        DescribeTree(display, children[i], depth + 1, out);
    if (children)
        XFree(children);
}

}  // namespace

std::string XSession::DescribeWindows() const
{
    std::string out;
    DescribeTree(display_, DefaultRootWindow(display_), 0, out);
    return out;
}

void XSession::MoveTo(QPoint at)
{
    // The last argument of the XTEST calls is a delay in milliseconds, not a time stamp;
    // CurrentTime is 0, so the event happens at once.
    XTestFakeMotionEvent(display_, DefaultScreen(display_), at.x(), at.y(), CurrentTime);
    XSync(display_, False);
}

void XSession::Press(int button)
{
    XTestFakeButtonEvent(display_, static_cast<unsigned>(button), True, CurrentTime);
    XSync(display_, False);
}

void XSession::Release(int button)
{
    XTestFakeButtonEvent(display_, static_cast<unsigned>(button), False, CurrentTime);
    XSync(display_, False);
}

void XSession::TapKey(const char* keysymName)
{
    // Only the key is looked up, not the modifiers its symbol may need: a symbol on a key's
    // shifted level is tapped without Shift. Code 0 means that the keyboard map has no such key.
    const KeyCode code = XKeysymToKeycode(display_, XStringToKeysym(keysymName));
    if (code == 0)
        throw std::runtime_error(std::string("no key for ") + keysymName);
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    XSync(display_, False);
}

void XSession::TapControlKey(const char* keysymName)
{
    const KeyCode control = XKeysymToKeycode(display_, XStringToKeysym("Control_L"));
    XTestFakeKeyEvent(display_, control, True, CurrentTime);
    // Requests on one connection are handled in order, so Control is down before the key's press
    // and stays down until after its release.
    TapKey(keysymName);
    XTestFakeKeyEvent(display_, control, False, CurrentTime);
    XSync(display_, False);
}

// Finds out whether another client holds the pointer by trying to grab it. A button held down over
// a client's window usually counts too, through the grab the server makes for the press, so ask
// after the release.
bool XSession::PointerGrabbedElsewhere()
{
    const int result = XGrabPointer(display_, DefaultRootWindow(display_), False, 0, GrabModeAsync, GrabModeAsync,
                                    None, None, CurrentTime);
    if (result == GrabSuccess) {
        // The trial grab must be given back at once, or this session would itself keep the
        // pointer's events from the program.
        XUngrabPointer(display_, CurrentTime);
        XSync(display_, False);
    }
    return result == AlreadyGrabbed;
}

// Made to be polled: the first call that finds the announcements only creates and maps the probe
// and returns false, and a later one sees it managed. After a true result the probe is gone, so
// asking again starts over with a new one and a false.
bool XSession::WindowManagerReady()
{
    const Window root = DefaultRootWindow(display_);
    const Atom check = XInternAtom(display_, "_NET_SUPPORTING_WM_CHECK", False);
    const Atom supported = XInternAtom(display_, "_NET_SUPPORTED", False);
    const Atom moveResize = XInternAtom(display_, "_NET_WM_MOVERESIZE", False);

    auto property = [&](Atom name, Atom type, std::vector<unsigned long>& values) {
        Atom actualType = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display_, root, name, 0, 4096, False, type, &actualType, &format, &count, &after,
                               &data) != Success || !data)
            return false;
        // Xlib hands out items of format 32 as unsigned longs, even where a long has 64 bits, so
        // they must not be read as 32-bit integers.
        const auto* items = reinterpret_cast<const unsigned long*>(data);
        values.assign(items, items + count);
        XFree(data);
        return format == 32;
    };
    std::vector<unsigned long> values;
    if (!property(check, XA_WINDOW, values) || values.empty())
        return false;
    // Being announced is not enough: the manager must also list the request by which a program
    // asks to have its window moved.
    if (!property(supported, XA_ATOM, values) ||
        std::find(values.begin(), values.end(), moveResize) == values.end())
        return false;

    // A manager that has announced itself may still be starting up, and a
    // request to map a window that comes then can get lost: ask again until
    // it takes a probe window into its care, which it marks with WM_STATE.
    if (!probe_)
        probe_ = XCreateSimpleWindow(display_, root, 0, 0, 10, 10, 0, 0, 0);
    const Atom wmState = XInternAtom(display_, "WM_STATE", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // A missing property is still reported as Success, with a count of 0; only the data and the
    // count tell whether the manager has set it.
    const bool managed = XGetWindowProperty(display_, probe_, wmState, 0, 2, False, wmState, &type, &format, &count,
                                            &after, &data) == Success &&
                         data && count > 0;
    if (data)
        XFree(data);
    if (managed) {
        XDestroyWindow(display_, probe_);
        probe_ = 0;
    } else {
        XMapWindow(display_, probe_);
    }
    XSync(display_, False);
    return managed;
}

void XSession::Activate(WindowId window)
{
    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display_, "_NET_ACTIVE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = 2;  // from a pager: the request of a user's own hand
    event.xclient.data.l[1] = CurrentTime;
    // Sent to the root with these two masks, the message reaches the window manager, while the
    // event's window field names the window to activate. It is a request that the manager may turn
    // down or carry out later, so check with HasKeyboardFocus.
    XSendEvent(display_, DefaultRootWindow(display_), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XSync(display_, False);
}

bool XSession::HasKeyboardFocus(WindowId window)
{
    const Window root = DefaultRootWindow(display_);
    Window focus = None;
    int revert = 0;
    XGetInputFocus(display_, &focus, &revert);
    // PointerRoot means that keys go to whatever window is under the pointer. The root's child
    // there then stands for the focus; over the bare root it is None, and the answer is false.
    if (focus == PointerRoot) {
        Window rootUnder = 0, child = None;
        int rootX = 0, rootY = 0, x = 0, y = 0;
        unsigned buttons = 0;
        XQueryPointer(display_, root, &rootUnder, &child, &rootX, &rootY, &x, &y, &buttons);
        focus = child;
    }
    // Up from the focus: the window itself, or one of its children.
    while (focus != None && focus != PointerRoot && focus != root) {
        if (focus == window)
            return true;
        Window rootOfTree = 0, parent = None;
        Window* children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display_, focus, &rootOfTree, &parent, &children, &count))
            return false;
        if (children)
            XFree(children);
        focus = parent;
    }
    return false;
}

void XSession::WatchMoveRequests()
{
    // A request to the window manager is sent to the root window for every
    // client that listens there for changes of its children.
    XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
    XSync(display_, False);
    moveRequests_.clear();
}

const std::vector<QPoint>& XSession::MoveRequests()
{
    constexpr long kMoveAction = 8;  // _NET_WM_MOVERESIZE_MOVE
    const Atom moveResize = XInternAtom(display_, "_NET_WM_MOVERESIZE", False);
    // The sync also fetches events already sent to this client, so the loops below, which do not
    // wait, find them in the queue.
    XSync(display_, False);
    XEvent event {};
    // Client messages belong to no event mask, so they need this loop by type; the one by mask
    // below would not take them out. The positions are root coordinates and add up since
    // WatchMoveRequests. The returned reference is to the live list, so a caller comparing sizes
    // must note the earlier size first.
    while (XCheckTypedEvent(display_, ClientMessage, &event))
        if (event.xclient.message_type == moveResize && event.xclient.data.l[2] == kMoveAction)
            moveRequests_.emplace_back(static_cast<int>(event.xclient.data.l[0]),
                                       static_cast<int>(event.xclient.data.l[1]));
    // Everything else the root reports is of no interest.
    while (XCheckMaskEvent(display_, SubstructureNotifyMask, &event)) {
    }
    return moveRequests_;
}

std::optional<std::string> XSession::SelectionText(const char* selection, std::chrono::milliseconds timeout)
{
    const Window root = DefaultRootWindow(display_);
    // A new window for each call: a late answer to an earlier request that timed out cannot be
    // taken for the answer to this one.
    const Window requestor = XCreateSimpleWindow(display_, root, 0, 0, 1, 1, 0, 0, 0);
    const Atom target = XInternAtom(display_, "UTF8_STRING", False);
    const Atom property = XInternAtom(display_, "QUILTARA_TEST_SELECTION", False);
    XConvertSelection(display_, XInternAtom(display_, selection, False), target, property, requestor, CurrentTime);
    XFlush(display_);

    std::optional<std::string> text;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    XEvent event {};
    // Polled every 10 ms, since Xlib's blocking waits have no time limit and an owner that hangs
    // would hold the test for good.
    while (!XCheckTypedWindowEvent(display_, requestor, SelectionNotify, &event)) {
        if (std::chrono::steady_clock::now() >= deadline) {
            XDestroyWindow(display_, requestor);
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // None is the answer when nobody owns the selection or the owner cannot give it as UTF-8. The
    // result is then empty, just as after a timeout; an owner's empty text gives an empty string
    // instead.
    if (event.xselection.property != None) {
        Atom actualType = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        // The length counts units of four bytes, hence the division; it asks for the whole text in
        // one read. True deletes the property once read.
        if (XGetWindowProperty(display_, requestor, property, 0, LONG_MAX / 4, True, AnyPropertyType, &actualType,
                               &format, &count, &after, &data) == Success &&
            data) {
            text = std::string(reinterpret_cast<const char*>(data), count);
            XFree(data);
        }
    }
    XDestroyWindow(display_, requestor);
    XSync(display_, False);
    return text;
}

}  // namespace x11_harness
