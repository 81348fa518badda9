#pragma once

#include <QByteArray>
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

} // namespace velmora::test
