// a11y: what the end-to-end test under Wayland asks of a program through its accessibility tree
// (AT-SPI), as a screen reader would. A compositor without a seat has no keyboard or pointer to
// drive, and Wayland has no common way to inject input, so the test works the program's controls
// by their accessible actions instead.
//
//   a11y PID windows                 prints the program's windows, one a line: role, ": ", name
//   a11y PID press NAME...           works the control found by the names: its "Press" action
//                                    (or its first one). It does not wait for the program to
//                                    finish: a modal window the action opens would hold it back
//   a11y PID settext TEXT NAME...    replaces the text of the editable control found by the names
//   a11y PID text NAME...            prints the text of the control found by the names (its
//                                    accessible name where it shows no text)
//   a11y PID tree                    prints every accessible of the program: role and name
//
// PID is the program's process. NAME... is a path: the first name is looked for among all the
// program's accessibles, each further name among the accessibles below the one found before
// (breadth first, so that the nearest wins). A name may be given with its role, as in
// "dialog: Velmora", where two accessibles share the name. The session bus comes from DBUS_SESSION_BUS_ADDRESS;
// the accessibility bus is the one it names. Ends with status 1, and says what it looked for,
// when the program or the control is not there: the test asks again until it is.

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QList>
#include <QQueue>
#include <QStringList>

#include <cstdio>
#include <optional>

namespace {

// An accessible: the bus name of its program and its object path.
struct Ref
{
    QString service;
    QDBusObjectPath path;
};

QDBusArgument &operator<<(QDBusArgument &argument, const Ref &ref)
{
    argument.beginStructure();
    argument << ref.service << ref.path;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, Ref &ref)
{
    argument.beginStructure();
    argument >> ref.service >> ref.path;
    argument.endStructure();
    return argument;
}

// An action: its name, description and key binding.
struct Action
{
    QString name;
    QString description;
    QString keys;
};

QDBusArgument &operator<<(QDBusArgument &argument, const Action &action)
{
    argument.beginStructure();
    argument << action.name << action.description << action.keys;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, Action &action)
{
    argument.beginStructure();
    argument >> action.name >> action.description >> action.keys;
    argument.endStructure();
    return argument;
}

} // namespace

Q_DECLARE_METATYPE(Ref)
Q_DECLARE_METATYPE(Action)

namespace {

const QString Accessible = QStringLiteral("org.a11y.atspi.Accessible");

std::optional<QDBusConnection> bus;

QDBusMessage call(const Ref &ref, const QString &interface, const QString &method,
                  const QVariantList &arguments = {})
{
    QDBusMessage message = QDBusMessage::createMethodCall(ref.service, ref.path.path(), interface, method);
    message.setArguments(arguments);
    return bus->call(message, QDBus::Block, 10000);
}

QVariant property(const Ref &ref, const QString &interface, const QString &name)
{
    const QDBusMessage reply = call(ref, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                                    {interface, name});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return qvariant_cast<QDBusVariant>(reply.arguments().constFirst()).variant();
}

QString nameOf(const Ref &ref) { return property(ref, Accessible, QStringLiteral("Name")).toString(); }

QList<Ref> childrenOf(const Ref &ref)
{
    const QDBusMessage reply = call(ref, Accessible, QStringLiteral("GetChildren"));
    QList<Ref> children;
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
        qvariant_cast<QDBusArgument>(reply.arguments().constFirst()) >> children;
    return children;
}

QString roleOf(const Ref &ref)
{
    const QDBusMessage reply = call(ref, Accessible, QStringLiteral("GetRoleName"));
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
               ? reply.arguments().constFirst().toString()
               : QStringLiteral("?");
}

// The root of the program with that process on the accessibility bus.
std::optional<Ref> program(uint pid)
{
    const Ref registry{QStringLiteral("org.a11y.atspi.Registry"),
                       QDBusObjectPath(QStringLiteral("/org/a11y/atspi/accessible/root"))};
    for (const Ref &app : childrenOf(registry)) {
        const QDBusReply<uint> owner = bus->interface()->servicePid(app.service);
        if (owner.isValid() && owner.value() == pid)
            return app;
    }
    return std::nullopt;
}

QString described(const Ref &ref) { return roleOf(ref) + QStringLiteral(": ") + nameOf(ref); }

// The nearest accessible below `from` with that name (or role and name).
std::optional<Ref> below(const Ref &from, const QString &name)
{
    const bool withRole = name.contains(QStringLiteral(": "));
    QQueue<Ref> queue;
    queue.append(childrenOf(from));
    while (!queue.isEmpty()) {
        const Ref ref = queue.dequeue();
        if ((withRole ? described(ref) : nameOf(ref)) == name)
            return ref;
        queue.append(childrenOf(ref));
    }
    return std::nullopt;
}

std::optional<Ref> find(const Ref &root, const QStringList &names)
{
    std::optional<Ref> at = root;
    for (const QString &name : names) {
        at = below(*at, name);
        if (!at) {
            std::fprintf(stderr, "a11y: no \"%s\" (of %s)\n", qPrintable(name),
                         qPrintable(names.join(QStringLiteral(" > "))));
            return std::nullopt;
        }
    }
    return at;
}

void printTree(const Ref &ref, int depth)
{
    for (const Ref &child : childrenOf(ref)) {
        std::printf("%*s%s\n", depth * 2, "", qPrintable(described(child)));
        printTree(child, depth + 1);
    }
}

int press(const Ref &ref)
{
    const QString interface = QStringLiteral("org.a11y.atspi.Action");
    const QDBusMessage reply = call(ref, interface, QStringLiteral("GetActions"));
    QList<Action> actions;
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
        qvariant_cast<QDBusArgument>(reply.arguments().constFirst()) >> actions;
    if (actions.isEmpty()) {
        std::fprintf(stderr, "a11y: \"%s\" has no action\n", qPrintable(nameOf(ref)));
        return 1;
    }
    int index = 0;
    for (int i = 0; i < actions.size(); ++i) {
        if (actions[i].name.compare(QStringLiteral("Press"), Qt::CaseInsensitive) == 0)
            index = i;
    }
    QDBusMessage message = QDBusMessage::createMethodCall(ref.service, ref.path.path(), interface,
                                                          QStringLiteral("DoAction"));
    message << index;
    message.setAutoStartService(false);
    if (!bus->send(message))
        return 1;
    // Messages on one connection arrive in order: once the bus has answered this, it has passed
    // the action on.
    return bus->interface()->isServiceRegistered(ref.service).value() ? 0 : 1;
}

int setText(const Ref &ref, const QString &text)
{
    const QDBusMessage reply = call(ref, QStringLiteral("org.a11y.atspi.EditableText"),
                                    QStringLiteral("SetTextContents"), {text});
    const bool done = reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
                      && reply.arguments().constFirst().toBool();
    if (!done)
        std::fprintf(stderr, "a11y: \"%s\" took no text\n", qPrintable(nameOf(ref)));
    return done ? 0 : 1;
}

int printText(const Ref &ref)
{
    const QDBusMessage reply = call(ref, QStringLiteral("org.a11y.atspi.Text"), QStringLiteral("GetText"),
                                    {0, -1});
    const QString text = reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
                             ? reply.arguments().constFirst().toString()
                             : nameOf(ref);
    std::printf("%s\n", qPrintable(text));
    return 0;
}

int usage()
{
    std::fprintf(stderr, "usage: a11y PID windows | tree | press NAME... | settext TEXT NAME... | text NAME...\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    bool numeric = false;
    const uint pid = args.value(0).toUInt(&numeric);
    if (args.size() < 2 || !numeric)
        return usage();
    qDBusRegisterMetaType<Ref>();
    qDBusRegisterMetaType<QList<Ref>>();
    qDBusRegisterMetaType<Action>();
    qDBusRegisterMetaType<QList<Action>>();

    const QDBusReply<QString> address = QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"), QStringLiteral("org.a11y.Bus"),
        QStringLiteral("GetAddress")));
    if (!address.isValid()) {
        std::fprintf(stderr, "a11y: no accessibility bus: %s\n", qPrintable(address.error().message()));
        return 1;
    }
    bus = QDBusConnection::connectToBus(address.value(), QStringLiteral("a11y"));
    if (!bus->isConnected()) {
        std::fprintf(stderr, "a11y: cannot reach the accessibility bus %s\n", qPrintable(address.value()));
        return 1;
    }
    const std::optional<Ref> root = program(pid);
    if (!root) {
        std::fprintf(stderr, "a11y: no program with process %u on the accessibility bus\n", pid);
        return 1;
    }

    const QString command = args[1];
    if (command == QLatin1String("windows") && args.size() == 2) {
        for (const Ref &window : childrenOf(*root))
            std::printf("%s\n", qPrintable(described(window)));
        return 0;
    }
    if (command == QLatin1String("tree") && args.size() == 2) {
        printTree(*root, 0);
        return 0;
    }
    if (command == QLatin1String("settext") && args.size() >= 4) {
        const std::optional<Ref> found = find(*root, args.mid(3));
        return found ? setText(*found, args[2]) : 1;
    }
    if ((command == QLatin1String("press") || command == QLatin1String("text")) && args.size() >= 3) {
        const std::optional<Ref> found = find(*root, args.mid(2));
        if (!found)
            return 1;
        return command == QLatin1String("press") ? press(*found) : printText(*found);
    }
    return usage();
}
