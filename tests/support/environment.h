#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QtGlobal>

namespace velmora::test {

// Sets an environment variable for the life of a test, or removes it (a null value); the old
// value comes back at the end.
class Environment
{
public:
    Environment(const char *name, const QByteArray &value)
        : m_name(name)
        , m_had(qEnvironmentVariableIsSet(name))
        , m_old(qgetenv(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~Environment()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }
    Q_DISABLE_COPY_MOVE(Environment)

private:
    const char *m_name;
    bool m_had;
    QByteArray m_old;
};

// A home folder of the test's own at `path`, made, with its desktop settings inside and a
// "Pictures" folder or none: where the file dialogs start.
class Home
{
public:
    Home(const QString &path, bool picturesFolder)
        : m_path(path)
        , m_home("HOME", QFile::encodeName(path))
        , m_config("XDG_CONFIG_HOME", QFile::encodeName(path + QStringLiteral("/config")))
    {
        QDir().mkpath(picturesFolder ? pictures() : m_path);
    }
    Q_DISABLE_COPY_MOVE(Home)

    QString pictures() const { return m_path + QStringLiteral("/Pictures"); }

private:
    QString m_path;
    Environment m_home;
    Environment m_config;
};

} // namespace velmora::test
