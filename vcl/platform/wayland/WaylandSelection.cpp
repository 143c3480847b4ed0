#include "WaylandSelection.h"

#include "OnWayland.h"
#include "PastedBytes.h"
#include "TextTypes.h"
#include "WaylandGlobals.h"

#include <QGuiApplication>
#include <QObject>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>

#include <wayland-client.h>

#include "primary-selection-unstable-v1-client-protocol.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

// Which queue: the data devices and their offers are on Qt's default queue, which Qt reads on
// its event thread and dispatches on the main thread whenever the compositor has said something.
// Their events thus come in order with Qt's own, on the thread of the widgets and of the pipes'
// notifiers, with nothing to lock and nothing of ours to wake. A queue of our own would get its
// events read all the same (by Qt's reader) but dispatched only when we knew to, and nothing
// tells us when. Qt's handlers see none of it: libwayland gives an event to the listener of the
// object it is for. The selection events go to every data device of the client with the
// keyboard, so Qt's own devices on the same seat go on getting theirs. Only the look-up of the
// managers runs on a queue of its own (WaylandGlobals::scan), so that its roundtrip dispatches
// nothing of Qt's; the devices are made before the window is shown, and so get the offers that
// come with the keyboard's focus.
namespace WaylandSelection {

namespace {

constexpr int kPatienceMs = 5000;

struct Offer {
    wl_proxy *proxy = nullptr;
    QList<QByteArray> types;
};

// The pastes asked of one selection, and the read end of the pipe that the holder writes the
// answer into. One read is on its way at a time; the pastes asked while it is get the answer of
// the next, so that each has an answer given after it was asked, in the order they were asked.
struct Request {
    std::vector<Done> answering;
    std::vector<Done> waiting;
    TextTypes::Encoding encoding = TextTypes::Encoding::Utf8;
    int fd = -1;
    QSocketNotifier *notifier = nullptr;
    PastedBytes data;
    QTimer patience;
};

// What the compositor offers as one of the two selections, and the paste from it.
struct Side {
    void (*receive)(wl_proxy *offer, const char *type, int32_t fd) = nullptr;
    void (*destroy)(wl_proxy *offer) = nullptr;
    // The offers that the device made and that are not yet done with.
    std::vector<Offer> offers;
    wl_proxy *current = nullptr;
    Request request;

    Offer *offer(wl_proxy *proxy)
    {
        auto found = std::find_if(offers.begin(), offers.end(),
                                  [proxy](const Offer &o) { return o.proxy == proxy; });
        return found == offers.end() ? nullptr : &*found;
    }

    // Every offer but the selection's is done with: the earlier selections, and drags.
    void keepCurrentOnly()
    {
        std::erase_if(offers, [this](const Offer &o) {
            if (o.proxy == current)
                return false;
            destroy(o.proxy);
            return true;
        });
    }

    void select(wl_proxy *proxy)
    {
        current = offer(proxy) ? proxy : nullptr;
        keepCurrentOnly();
    }
};

Side *sideOf(void *data)
{
    return static_cast<Side *>(data);
}

void offered(void *data, wl_proxy *proxy, const char *type)
{
    if (Offer *offer = sideOf(data)->offer(proxy))
        offer->types.append(QByteArray(type));
}

// The core protocol's offers and data device (drags are not taken: their offers are dropped).
void dataOffered(void *data, wl_data_offer *offer, const char *type)
{
    offered(data, reinterpret_cast<wl_proxy *>(offer), type);
}
void dataActions(void *, wl_data_offer *, uint32_t) {}
const wl_data_offer_listener dataOfferListener{dataOffered, dataActions, dataActions};

void dataOffer(void *data, wl_data_device *, wl_data_offer *offer)
{
    sideOf(data)->offers.push_back({reinterpret_cast<wl_proxy *>(offer), {}});
    wl_data_offer_add_listener(offer, &dataOfferListener, data);
}
void dragEntered(void *, wl_data_device *, uint32_t, wl_surface *, wl_fixed_t, wl_fixed_t,
                 wl_data_offer *)
{
}
void dragEnded(void *data, wl_data_device *)
{
    sideOf(data)->keepCurrentOnly();
}
void dragMoved(void *, wl_data_device *, uint32_t, wl_fixed_t, wl_fixed_t) {}
void dataSelected(void *data, wl_data_device *, wl_data_offer *offer)
{
    sideOf(data)->select(reinterpret_cast<wl_proxy *>(offer));
}
const wl_data_device_listener dataDeviceListener{dataOffer, dragEntered, dragEnded,
                                                 dragMoved, dragEnded, dataSelected};

// The primary selection's.
void primaryOffered(void *data, zwp_primary_selection_offer_v1 *offer, const char *type)
{
    offered(data, reinterpret_cast<wl_proxy *>(offer), type);
}
const zwp_primary_selection_offer_v1_listener primaryOfferListener{primaryOffered};

void primaryOffer(void *data, zwp_primary_selection_device_v1 *, zwp_primary_selection_offer_v1 *offer)
{
    sideOf(data)->offers.push_back({reinterpret_cast<wl_proxy *>(offer), {}});
    zwp_primary_selection_offer_v1_add_listener(offer, &primaryOfferListener, data);
}
void primarySelected(void *data, zwp_primary_selection_device_v1 *, zwp_primary_selection_offer_v1 *offer)
{
    sideOf(data)->select(reinterpret_cast<wl_proxy *>(offer));
}
const zwp_primary_selection_device_v1_listener primaryDeviceListener{primaryOffer, primarySelected};

class Devices : public QObject
{
public:
    // Made at the first call for each application object; none off Wayland or where the
    // compositor offers no data devices.
    static Devices *instance()
    {
        static QPointer<QGuiApplication> triedFor;
        static QPointer<Devices> current;
        if (!current && qGuiApp && triedFor != qGuiApp && onWayland()) {
            triedFor = qGuiApp;
            auto *devices = new Devices;
            if (devices->open()) {
                // Goes with the application object.
                devices->setParent(qGuiApp);
                current = devices;
            } else {
                delete devices;
            }
        }
        return current;
    }

    ~Devices() override
    {
        for (Side &side : m_sides) {
            cancel(side.request);
            side.current = nullptr;
            side.keepCurrentOnly();
        }
    }

    void read(Selection selection, Done done)
    {
        Request &request = m_sides[index(selection)].request;
        request.waiting.push_back(std::move(done));
        if (request.answering.empty())
            receive(m_sides[index(selection)]);
    }

    bool hasText(Selection selection)
    {
        Side &side = m_sides[index(selection)];
        const Offer *offer = side.offer(side.current);
        return offer && TextTypes::choose(offer->types);
    }

private:
    static int index(Selection selection) { return selection == Selection::Clipboard ? 0 : 1; }

    // Asks the holder for the text that answers the pastes waiting.
    void receive(Side &side)
    {
        Request &request = side.request;
        request.answering = std::exchange(request.waiting, {});
        const Offer *offer = side.offer(side.current);
        const auto choice = offer ? TextTypes::choose(offer->types) : std::nullopt;
        int ends[2];
        if (!choice || pipe2(ends, O_CLOEXEC) != 0)
            return end(request, std::nullopt);
        side.receive(offer->proxy, choice->type.constData(), ends[1]);
        // The request holds a copy of the write end: the holder's closing it is the end.
        close(ends[1]);
        wl_display_flush(m_display);
        fcntl(ends[0], F_SETFL, fcntl(ends[0], F_GETFL) | O_NONBLOCK);
        request.encoding = choice->encoding;
        request.fd = ends[0];
        request.notifier = new QSocketNotifier(request.fd, QSocketNotifier::Read, this);
        QObject::connect(request.notifier, &QSocketNotifier::activated, this,
                         [this, &request] { drain(request); });
        request.patience.start(kPatienceMs);
    }

    bool open()
    {
        m_display = WaylandGlobals::display();
        wl_seat *seat = WaylandGlobals::seat();
        if (!m_display || !seat)
            return false;
        WaylandGlobals::scan([this](wl_registry *registry, unsigned name, const char *interface,
                                    unsigned) -> void * {
            // Version 1 is all that reading a selection needs, and keeps our offers out of the
            // choice of a drag's action.
            if (!m_dataManager && std::strcmp(interface, wl_data_device_manager_interface.name) == 0) {
                m_dataManager = static_cast<wl_data_device_manager *>(
                    wl_registry_bind(registry, name, &wl_data_device_manager_interface, 1));
                return m_dataManager;
            }
            if (!m_primaryManager
                && std::strcmp(interface, zwp_primary_selection_device_manager_v1_interface.name) == 0) {
                m_primaryManager = static_cast<zwp_primary_selection_device_manager_v1 *>(
                    wl_registry_bind(registry, name,
                                     &zwp_primary_selection_device_manager_v1_interface, 1));
                return m_primaryManager;
            }
            return nullptr;
        });
        if (!m_dataManager)
            return false;
        Side &clipboard = m_sides[0];
        clipboard.receive = [](wl_proxy *offer, const char *type, int32_t fd) {
            wl_data_offer_receive(reinterpret_cast<wl_data_offer *>(offer), type, fd);
        };
        clipboard.destroy = [](wl_proxy *offer) {
            wl_data_offer_destroy(reinterpret_cast<wl_data_offer *>(offer));
        };
        wl_data_device_add_listener(wl_data_device_manager_get_data_device(m_dataManager, seat),
                                    &dataDeviceListener, &clipboard);
        Side &primary = m_sides[1];
        primary.receive = [](wl_proxy *offer, const char *type, int32_t fd) {
            zwp_primary_selection_offer_v1_receive(
                reinterpret_cast<zwp_primary_selection_offer_v1 *>(offer), type, fd);
        };
        primary.destroy = [](wl_proxy *offer) {
            zwp_primary_selection_offer_v1_destroy(
                reinterpret_cast<zwp_primary_selection_offer_v1 *>(offer));
        };
        if (m_primaryManager)
            zwp_primary_selection_device_v1_add_listener(
                zwp_primary_selection_device_manager_v1_get_device(m_primaryManager, seat),
                &primaryDeviceListener, &primary);
        for (Side &side : m_sides) {
            side.request.patience.setSingleShot(true);
            QObject::connect(&side.request.patience, &QTimer::timeout, this,
                             [this, &side] { end(side.request, std::nullopt); });
        }
        wl_display_flush(m_display);
        return true;
    }

    // Reads what the holder has written so far; its closing the pipe ends the paste.
    void drain(Request &request)
    {
        char buffer[65536];
        bool came = false;
        for (;;) {
            const ssize_t count = ::read(request.fd, buffer, sizeof buffer);
            if (count > 0) {
                if (!request.data.append(QByteArrayView(buffer, count)))
                    return end(request, std::nullopt);
                came = true;
            } else if (count == 0) {
                return finish(request);
            } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
                break;
            } else if (errno != EINTR) {
                return end(request, std::nullopt);
            }
        }
        // Five more seconds from what came last.
        if (came)
            request.patience.start(kPatienceMs);
    }

    void finish(Request &request)
    {
        end(request, request.data.text(request.encoding == TextTypes::Encoding::Latin1
                                           ? PastedBytes::Encoding::Latin1
                                           : PastedBytes::Encoding::Utf8));
    }

    // Answers the pastes of the read, then starts the next for those asked meanwhile.
    void end(Request &request, const std::optional<QString> &text)
    {
        cancel(request);
        const std::vector<Done> answering = std::exchange(request.answering, {});
        Side &side = &request == &m_sides[0].request ? m_sides[0] : m_sides[1];
        if (!request.waiting.empty())
            receive(side);
        for (const Done &done : answering) {
            if (done)
                done(text);
        }
    }

    // Stops reading, with no word to the pastes.
    static void cancel(Request &request)
    {
        request.data.clear();
        request.patience.stop();
        if (request.notifier) {
            // It may be the one whose signal runs now.
            request.notifier->setEnabled(false);
            request.notifier->deleteLater();
            request.notifier = nullptr;
        }
        if (request.fd >= 0)
            close(std::exchange(request.fd, -1));
    }

    wl_display *m_display = nullptr;
    wl_data_device_manager *m_dataManager = nullptr;
    zwp_primary_selection_device_manager_v1 *m_primaryManager = nullptr;
    Side m_sides[2];
};

} // namespace

bool available()
{
    return Devices::instance();
}

void read(Selection selection, Done done)
{
    Devices *devices = SelectionText::ownedHere(selection) ? nullptr : Devices::instance();
    if (!devices)
        return done(SelectionText::textFromQt(selection));
    devices->read(selection, std::move(done));
}

bool hasText(Selection selection)
{
    Devices *devices = SelectionText::ownedHere(selection) ? nullptr : Devices::instance();
    if (!devices)
        return SelectionText::qtHasText(selection);
    return devices->hasText(selection);
}

} // namespace WaylandSelection
