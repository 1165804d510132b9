/*
 * Plays the dragging side of an XDND file drop as one blocking conversation. DropFile builds a
 * fresh Exchange, whose Run gets a server timestamp, claims the selection, moves the pointer,
 * looks up the target window and then sends enter, position and drop, waiting for the target's
 * answers to the last two. All waiting goes through Pump, which serves the target's requests for
 * the data on the side. The waits share one deadline, so a slow early step leaves less time for
 * the later ones. A step that fails ends the exchange with its reason in the outcome.
 */
#include "tests/x11/xdnd_source.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <stdexcept>
#include <thread>

namespace x11_harness {
namespace {

// The highest version we speak; FindTarget caps the target's own at it, so a target announcing 4
// is spoken to in 4 and one announcing 6 in 5.
constexpr long kOurVersion = 5;

struct Atoms {
    explicit Atoms(Display* display)
    {
        // False creates an atom the server does not know yet, so asking works even before any XDND
        // program has run there.
        auto intern = [&](const char* name) { return XInternAtom(display, name, False); };
        aware = intern("XdndAware");
        proxy = intern("XdndProxy");
        enter = intern("XdndEnter");
        position = intern("XdndPosition");
        status = intern("XdndStatus");
        leave = intern("XdndLeave");
        drop = intern("XdndDrop");
        finished = intern("XdndFinished");
        selection = intern("XdndSelection");
        copy = intern("XdndActionCopy");
        uriList = intern("text/uri-list");
        targets = intern("TARGETS");
        timeProbe = intern("QUILTARA_TEST_TIME");
    }
    Atom aware, proxy, enter, position, status, leave, drop, finished, selection, copy, uriList, targets, timeProbe;
};

/// The first 32-bit value of a window's property of `type`; nothing when
/// the window has no such property, or is gone.
std::optional<unsigned long> Property32(Display* display, Window window, Atom name, Atom type)
{
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // A length of 1 asks for one 32-bit unit. A missing property or one of another type still
    // returns Success, which is why type, format and count are checked below.
    if (XGetWindowProperty(display, window, name, 0, 1, False, type, &actualType, &format, &count, &after, &data) !=
        Success)
        return std::nullopt;
    std::optional<unsigned long> value;
    // Xlib hands 32-bit items over as an array of longs, even where a long has 64 bits, hence the
    // cast to unsigned long.
    if (data && actualType == type && format == 32 && count >= 1)
        value = *reinterpret_cast<const unsigned long*>(data);
    if (data)
        XFree(data);
    return value;
}

struct Target {
    Window window = None;  ///< the XDND-aware window, named in every message
    Window sendTo = None;  ///< where the messages go: the window, or its proxy
    long version = 0;
};

/// The XDND-aware window under the point: the first one on the way down
/// from the root, as a window manager's frame holds the client inside it.
std::optional<Target> FindTarget(Display* display, const Atoms& atoms, QPoint at)
{
    const Window root = DefaultRootWindow(display);
    Window current = root;
    // Each round steps from a window to its child under the point, at most eight levels below the
    // root. The root itself is not tested, and a point over bare root ends the search at once.
    for (int depth = 0; depth < 8; ++depth) {
        int x = 0, y = 0;
        Window child = None;
        if (!XTranslateCoordinates(display, root, current, at.x(), at.y(), &x, &y, &child) || child == None)
            return std::nullopt;
        if (const auto version = Property32(display, child, atoms.aware, XA_ATOM)) {
            Target target {child, child, std::min(static_cast<long>(*version), kOurVersion)};
            // A proxy counts only while it names itself: else the property is stale.
            if (const auto proxy = Property32(display, child, atoms.proxy, XA_WINDOW))
                if (Property32(display, *proxy, atoms.proxy, XA_WINDOW) == proxy)
                    target.sendTo = *proxy;
            return target;
        }
        current = child;
    }
    return std::nullopt;
}

std::string Hex(unsigned long value)
{
    // Room for "0x", the 16 digits of a 64-bit value and the final zero: 19 characters.
    char text[24];
    std::snprintf(text, sizeof text, "0x%lx", value);
    return text;
}

std::string AtomName(Display* display, Atom atom)
{
    if (atom == None)
        return "None";
    // Gives null for an atom the server does not know; the number is then shown instead, so a bad
    // action from the target still leaves readable evidence.
    char* name = XGetAtomName(display, atom);
    if (!name)
        return Hex(atom);
    std::string result(name);
    XFree(name);
    return result;
}

// The harness's session ignores errors about windows that vanish while it
// looks; this connection does the same (the handler is the process's).
int IgnoreErrors(Display*, XErrorEvent*)
{
    // Xlib's default handler would end the process on such an error. With this one the failed call
    // just returns its failure value, which the callers check.
    return 0;
}

}  // namespace

std::string FileUri(const std::string& path)
{
    std::string uri = "file://";
    for (const unsigned char c : path) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
        if (plain) {
            uri += static_cast<char>(c);
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            uri += escaped;
        }
    }
    return uri;
}

/// One drag from the first move to XdndFinished.
class XdndSource::Exchange {
public:
    // Members are set up in the order they are declared, so the deadline starts only after the
    // atoms have been fetched.
    Exchange(Display* display, Window source, std::string uriList, std::chrono::milliseconds timeout)
        : display_(display), source_(source), atoms_(display), uriList_(std::move(uriList)),
          deadline_(std::chrono::steady_clock::now() + timeout)
    {
    }

    DropOutcome Run(QPoint at)
    {
        const std::optional<Time> time = ServerTime();
        if (!time)
            return Fail("the X server gave no timestamp");
        // The server silently ignores a claim it finds out of date and sends no reply to this
        // request, so only asking for the owner shows whether it worked.
        XSetSelectionOwner(display_, atoms_.selection, source_, *time);
        if (XGetSelectionOwner(display_, atoms_.selection) != source_)
            return Fail("could not own XdndSelection");

        XTestFakeMotionEvent(display_, DefaultScreen(display_), at.x(), at.y(), CurrentTime);
        XSync(display_, False);
        const std::optional<Target> target = FindTarget(display_, atoms_, at);
        if (!target)
            return Fail("no XDND-aware window under (" + std::to_string(at.x()) + ", " + std::to_string(at.y()) + ")");
        if (target->version < 3)
            return Fail("the window under the pointer speaks XDND version " + std::to_string(target->version));

        // The version sits in the top byte, 5 giving 0x05000000. The lowest bit stays clear: the
        // types offered all fit in this message, here just one.
        Send(*target, atoms_.enter, target->version << 24, static_cast<long>(atoms_.uriList), 0, 0);
        // The point is packed as x in the high 16 bits and y in the low: (300, 200) becomes 300 *
        // 65536 + 200 = 19661000.
        Send(*target, atoms_.position, 0, (static_cast<long>(at.x()) << 16) | at.y(), static_cast<long>(*time),
             static_cast<long>(atoms_.copy));
        const std::optional<XClientMessageEvent> status = Await(atoms_.status, *target);
        if (!status)
            return Fail("no XdndStatus from " + Hex(target->window) + " after XdndPosition");
        // Bit 0 of the status is the target's consent. Without it the target is sent a leave, so
        // that it can forget the drag, and no drop follows.
        if (!(status->data.l[1] & 1)) {
            Send(*target, atoms_.leave, 0, 0, 0, 0);
            return Fail("the window refused the drag (XdndStatus without accept)");
        }

        // Carries the time the selection was claimed with, for the target to use when it asks for
        // the data.
        Send(*target, atoms_.drop, 0, static_cast<long>(*time), 0, 0);
        const std::optional<XClientMessageEvent> finished = Await(atoms_.finished, *target);
        if (!finished)
            return Fail("no XdndFinished from " + Hex(target->window) + " after XdndDrop; it asked for the data " +
                        std::to_string(dataRequests_) + " times");
        // The accept bit in XdndFinished came with version 5; from an older target, the message
        // arriving at all counts as acceptance.
        outcome_.accepted = target->version < 5 || (finished->data.l[1] & 1);
        outcome_.action = AtomName(display_, static_cast<Atom>(finished->data.l[2]));
        return outcome_;
    }

private:
    DropOutcome Fail(std::string why)
    {
        outcome_.failure = std::move(why);
        return outcome_;
    }

    /// A timestamp of the server's own clock, from a change to our window's
    /// property, as a client without a user's event at hand gets one.
    std::optional<Time> ServerTime()
    {
        // Appending no bytes leaves the property as it is but still raises a PropertyNotify, which
        // carries the server's time.
        XChangeProperty(display_, source_, atoms_.timeProbe, XA_STRING, 8, PropModeAppend, nullptr, 0);
        XFlush(display_);
        std::optional<Time> time;
        Pump([&](const XEvent& event) {
            if (event.type == PropertyNotify && event.xproperty.atom == atoms_.timeProbe)
                time = event.xproperty.time;
            return time.has_value();
        });
        return time;
    }

    void Send(const Target& target, Atom type, long l1, long l2, long l3, long l4)
    {
        XEvent event {};
        event.xclient.type = ClientMessage;
        event.xclient.display = display_;
        // Names the aware window even when the message goes to its proxy, so the proxy knows which
        // window is meant.
        event.xclient.window = target.window;
        event.xclient.message_type = type;
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(source_);
        event.xclient.data.l[1] = l1;
        event.xclient.data.l[2] = l2;
        event.xclient.data.l[3] = l3;
        event.xclient.data.l[4] = l4;
        // With an empty event mask the server delivers to the client that created the window,
        // whatever events it has selected.
        XSendEvent(display_, target.sendTo, False, NoEventMask, &event);
        XFlush(display_);
    }

    /// Waits for the target's message of `type`, answering its requests for
    /// the data meanwhile: it may read the data while it is still deciding.
    std::optional<XClientMessageEvent> Await(Atom type, const Target& target)
    {
        std::optional<XClientMessageEvent> message;
        Pump([&](const XEvent& event) {
            // The sender is checked as well as the type. Other messages that arrive during the
            // wait are dropped, such as a further XdndStatus while XdndFinished is awaited.
            if (event.type == ClientMessage && event.xclient.message_type == type &&
                static_cast<Window>(event.xclient.data.l[0]) == target.window)
                message = event.xclient;
            return message.has_value();
        });
        return message;
    }

    /// Handles events until `done` takes one or the time is up.
    void Pump(const std::function<bool(const XEvent&)>& done)
    {
        for (;;) {
            // XNextEvent blocks on an empty queue and could outlast the deadline, so it is called
            // only when something is pending. The queue is emptied before the clock is looked at,
            // so an answer already here counts even at the last moment.
            while (XPending(display_) > 0) {
                XEvent event {};
                XNextEvent(display_, &event);
                if (event.type == SelectionRequest)
                    Answer(event.xselectionrequest);
                else if (done(event))
                    return;
            }
            if (std::chrono::steady_clock::now() >= deadline_)
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    // Every request gets a SelectionNotify, a refusal too, so the requestor is not left waiting.
    // The data is written to its window first, because the notice tells it to read.
    void Answer(const XSelectionRequestEvent& request)
    {
        XEvent reply {};
        reply.xselection.type = SelectionNotify;
        reply.xselection.display = display_;
        reply.xselection.requestor = request.requestor;
        reply.xselection.selection = request.selection;
        reply.xselection.target = request.target;
        reply.xselection.time = request.time;
        reply.xselection.property = None;  // refused, unless we have it
        // An old client names no property: then the target is the property.
        const Atom property = request.property != None ? request.property : request.target;
        if (request.selection == atoms_.selection && request.target == atoms_.uriList) {
            XChangeProperty(display_, request.requestor, property, atoms_.uriList, 8, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(uriList_.data()),
                            static_cast<int>(uriList_.size()));
            reply.xselection.property = property;
            // Counts only requests for the file's address, not for the list of targets; Run
            // reports it when the drop is never finished.
            ++dataRequests_;
        } else if (request.selection == atoms_.selection && request.target == atoms_.targets) {
            const Atom offered[] = {atoms_.targets, atoms_.uriList};
            XChangeProperty(display_, request.requestor, property, XA_ATOM, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(offered), 2);
            reply.xselection.property = property;
        }
        XSendEvent(display_, request.requestor, False, NoEventMask, &reply);
        XFlush(display_);
    }

    Display* display_;
    Window source_;
    Atoms atoms_;
    std::string uriList_;
    std::chrono::steady_clock::time_point deadline_;
    DropOutcome outcome_;
    int dataRequests_ = 0;
};

XdndSource::XdndSource(const std::string& display)
{
    display_ = XOpenDisplay(display.c_str());
    if (!display_)
        throw std::runtime_error("the drag source cannot connect to X display " + display);
    XSetErrorHandler(IgnoreErrors);
    // Never mapped: the selection and the messages need a window, not a view.
    window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), -10, -10, 1, 1, 0, 0, 0);
    // ServerTime depends on this mask: without it no PropertyNotify would come and each exchange
    // would fail for want of a timestamp.
    XSelectInput(display_, window_, PropertyChangeMask);
    XSync(display_, False);
}

XdndSource::~XdndSource()
{
    XDestroyWindow(display_, window_);
    XCloseDisplay(display_);
}

DropOutcome XdndSource::DropFile(const std::string& path, QPoint at, std::chrono::milliseconds timeout)
{
    Exchange exchange(display_, window_, FileUri(path) + "\r\n", timeout);
    return exchange.Run(at);
}

}  // namespace x11_harness
