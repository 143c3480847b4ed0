#include "SelectionReader.h"

#include "PropertyReply.h"

#include <QGuiApplication>
#include <QObject>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <xcb/xcb.h>

namespace SelectionReader {

namespace {

using Source = Selection;

constexpr int kPatienceMs = 5000;

template <class Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <class Reply>
ReplyPtr<Reply> owned(Reply *reply)
{
    return ReplyPtr<Reply>(reply, &std::free);
}

// The pastes asked of one selection. One conversion is on its way at a time; the pastes asked
// while it is get the answer of the next, so that each has an answer given after it was asked,
// in the order they were asked, however many presses come in a burst.
struct Request {
    std::vector<Done> answering;
    std::vector<Done> waiting;
    xcb_atom_t target = XCB_ATOM_NONE;
    std::optional<PropertyReply::Transfer> transfer;
    QTimer patience;
};

class Connection : public QObject
{
public:
    // Connects at the first paste; none where no connection can be made.
    static Connection *instance()
    {
        static QPointer<Connection> current;
        if (!current && qGuiApp) {
            auto *connection = new Connection;
            if (connection->open()) {
                // Goes with the application object.
                connection->setParent(qGuiApp);
                current = connection;
            } else {
                delete connection;
            }
        }
        return current;
    }

    ~Connection() override
    {
        if (m_connection)
            xcb_disconnect(m_connection);
    }

    void read(Source source, Done done)
    {
        Request &request = m_requests[index(source)];
        request.waiting.push_back(std::move(done));
        if (request.answering.empty())
            convert(source);
    }

    bool hasOwner(Source source)
    {
        const auto reply = owned(xcb_get_selection_owner_reply(
            m_connection, xcb_get_selection_owner(m_connection, selection(source)), nullptr));
        return reply && reply->owner != XCB_WINDOW_NONE;
    }

private:
    static int index(Source source) { return source == Source::Clipboard ? 0 : 1; }
    static Source sourceAt(int i) { return i == 0 ? Source::Clipboard : Source::Primary; }
    xcb_atom_t selection(Source source) const
    {
        return source == Source::Clipboard ? m_clipboard : xcb_atom_t(XCB_ATOM_PRIMARY);
    }

    bool open()
    {
        m_connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_connection))
            return false;
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        if (!screen)
            return false;
        m_window = xcb_generate_id(m_connection);
        const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, screen->root, 0, 0, 1, 1,
                          0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                          &events);
        const char *names[] = {"CLIPBOARD", "UTF8_STRING", "INCR", "_REBUS_CLIPBOARD",
                               "_REBUS_PRIMARY"};
        xcb_intern_atom_cookie_t cookies[std::size(names)];
        for (std::size_t i = 0; i < std::size(names); ++i)
            cookies[i] = xcb_intern_atom(m_connection, 0, uint16_t(std::strlen(names[i])), names[i]);
        xcb_atom_t atoms[std::size(names)];
        for (std::size_t i = 0; i < std::size(names); ++i) {
            const auto reply = owned(xcb_intern_atom_reply(m_connection, cookies[i], nullptr));
            if (!reply)
                return false;
            atoms[i] = reply->atom;
        }
        m_clipboard = atoms[0];
        m_utf8 = atoms[1];
        m_incr = atoms[2];
        m_properties[0] = atoms[3];
        m_properties[1] = atoms[4];
        for (Request &request : m_requests) {
            request.patience.setSingleShot(true);
            QObject::connect(&request.patience, &QTimer::timeout, this,
                             [this, &request] { end(request, std::nullopt); });
        }
        m_notifier = new QSocketNotifier(xcb_get_file_descriptor(m_connection),
                                         QSocketNotifier::Read, this);
        QObject::connect(m_notifier, &QSocketNotifier::activated, this, [this] { readEvents(); });
        xcb_flush(m_connection);
        return true;
    }

    // Starts the conversion that answers the pastes waiting.
    void convert(Source source)
    {
        Request &request = m_requests[index(source)];
        request.answering = std::exchange(request.waiting, {});
        ask(source, m_utf8);
        request.patience.start(kPatienceMs);
    }

    void ask(Source source, xcb_atom_t target)
    {
        Request &request = m_requests[index(source)];
        request.target = target;
        request.transfer.emplace(PropertyReply::Atoms{m_utf8, XCB_ATOM_STRING, m_incr});
        xcb_convert_selection(m_connection, m_window, selection(source), target,
                              m_properties[index(source)], XCB_CURRENT_TIME);
        xcb_flush(m_connection);
    }

    // Answers the pastes of the conversion, then starts the next for those asked meanwhile.
    void end(Request &request, const std::optional<QString> &text)
    {
        request.patience.stop();
        request.transfer.reset();
        const std::vector<Done> answering = std::exchange(request.answering, {});
        if (!request.waiting.empty())
            convert(sourceAt(int(&request - m_requests)));
        for (const Done &done : answering) {
            if (done)
                done(text);
        }
    }

    void step(Request &request, PropertyReply::Transfer::Step step)
    {
        using Step = PropertyReply::Transfer::Step;
        if (step == Step::Dropped)
            return end(request, std::nullopt);
        if (step == Step::Done)
            return end(request, request.transfer->text());
        // Five more seconds from what came last.
        request.patience.start(kPatienceMs);
    }

    void readEvents()
    {
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
            switch (event->response_type & 0x7f) {
            case XCB_SELECTION_NOTIFY:
                selectionNotified(*reinterpret_cast<xcb_selection_notify_event_t *>(event));
                break;
            case XCB_PROPERTY_NOTIFY:
                propertyChanged(*reinterpret_cast<xcb_property_notify_event_t *>(event));
                break;
            default:
                break;
            }
            std::free(event);
        }
        if (xcb_connection_has_error(m_connection)) {
            m_notifier->setEnabled(false);
            // No answer comes any more: every paste asked for is told so.
            for (Request &request : m_requests) {
                const std::vector<Done> waiting = std::exchange(request.waiting, {});
                end(request, std::nullopt);
                for (const Done &done : waiting) {
                    if (done)
                        done(std::nullopt);
                }
            }
        }
    }

    // Which request a property or a selection belongs to; -1 for none waiting.
    int requestFor(xcb_atom_t atom, bool property) const
    {
        for (int i = 0; i < 2; ++i) {
            const xcb_atom_t ours = property ? m_properties[i]
                                             : selection(i == 0 ? Source::Clipboard : Source::Primary);
            if (atom == ours && m_requests[i].transfer)
                return i;
        }
        return -1;
    }

    void selectionNotified(const xcb_selection_notify_event_t &event)
    {
        const int i = requestFor(event.selection, false);
        if (i < 0 || event.requestor != m_window)
            return;
        Request &request = m_requests[i];
        if (event.property == XCB_ATOM_NONE) {
            // Refused: plain Latin-1 text, else nothing.
            if (request.target == m_utf8)
                return ask(sourceAt(i), XCB_ATOM_STRING);
            return end(request, std::nullopt);
        }
        // Deleting the property tells an owner that sends in increments to send the first.
        const auto reply = takeProperty(m_properties[i]);
        if (!reply)
            return end(request, std::nullopt);
        step(request, request.transfer->first(bytesOf(*reply)));
    }

    void propertyChanged(const xcb_property_notify_event_t &event)
    {
        const int i = requestFor(event.atom, true);
        if (i < 0 || event.window != m_window || event.state != XCB_PROPERTY_NEW_VALUE)
            return;
        Request &request = m_requests[i];
        // Before the answer to the conversion, the property is not yet ours to read.
        if (!request.transfer->incremental())
            return;
        const auto reply = takeProperty(m_properties[i]);
        if (!reply)
            return end(request, std::nullopt);
        step(request, request.transfer->next(bytesOf(*reply)));
    }

    ReplyPtr<xcb_get_property_reply_t> takeProperty(xcb_atom_t property)
    {
        return owned(xcb_get_property_reply(
            m_connection,
            xcb_get_property(m_connection, 1, m_window, property, XCB_GET_PROPERTY_TYPE_ANY, 0,
                             UINT32_MAX / 4),
            nullptr));
    }

    // The whole reply as xcb holds it: its 32 bytes and 4 × length bytes after them.
    static QByteArrayView bytesOf(const xcb_get_property_reply_t &reply)
    {
        return QByteArrayView(reinterpret_cast<const char *>(&reply),
                              qsizetype(sizeof reply + 4 * std::uint64_t(reply.length)));
    }

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_window = XCB_WINDOW_NONE;
    xcb_atom_t m_clipboard = XCB_ATOM_NONE;
    xcb_atom_t m_utf8 = XCB_ATOM_NONE;
    xcb_atom_t m_incr = XCB_ATOM_NONE;
    xcb_atom_t m_properties[2] = {XCB_ATOM_NONE, XCB_ATOM_NONE};
    Request m_requests[2];
    QSocketNotifier *m_notifier = nullptr;
};

} // namespace

bool available()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

void read(Selection selection, Done done)
{
    Connection *connection = SelectionText::ownedHere(selection) ? nullptr : Connection::instance();
    if (!connection)
        return done(SelectionText::textFromQt(selection));
    connection->read(selection, std::move(done));
}

bool hasOwner(Selection selection)
{
    Connection *connection = SelectionText::ownedHere(selection) ? nullptr : Connection::instance();
    if (!connection)
        return SelectionText::qtHasText(selection);
    return connection->hasOwner(selection);
}

} // namespace SelectionReader
