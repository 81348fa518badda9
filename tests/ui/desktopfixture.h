#pragma once

// Stand-ins for the desktop in the tests of the main window's desktop actions: what would be
// opened, shown and run, and a folder of desktop tools of the test's own.

#include "desktopopener.h"
#include "environment.h"
#include "messages.h"
#include "printer.h"
#include "processrunner.h"
#include "testfolder.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <optional>

namespace velmora::test {

struct Shown {
    MessageIcon icon;
    QString text;
};

// Records what the desktop, the message boxes and the wallpaper tools would have been given.
class Desktop
{
public:
    struct Opened {
        QWidget *owner;
        QString address;
    };
    struct Command {
        QString program;
        QStringList arguments;
    };

    Desktop()
    {
        setDesktopOpener([this](QWidget *owner, const QString &address) { opened.append({owner, address}); });
        setMessageHandler([this](QWidget *, MessageIcon icon, const QString &text) { messages.append({icon, text}); });
        ProcessRunner::setStandIn([this](const QString &program, const QStringList &arguments) {
            commands.append({program, arguments});
            return answer ? answer(program, arguments) : std::optional<ProcessResult>(ProcessResult{});
        });
    }
    ~Desktop()
    {
        setDesktopOpener({});
        setMessageHandler({});
        ProcessRunner::setStandIn({});
        setPrinterSource({});
    }

    QList<Opened> opened;
    QList<Shown> messages;
    QList<Command> commands;
    ProcessRunner::StandIn answer;
};

// A folder of desktop tools of the test's own, alone on the PATH.
class Tools
{
public:
    explicit Tools(const test::TestFolder &folder)
        : m_folder(folder.file(QStringLiteral("tools")))
        , m_path("PATH", QFile::encodeName(m_folder))
    {
        QDir().mkpath(m_folder);
    }
    // A tool that runs script, a shell script's body.
    void add(const QString &name, const QByteArray &script) const
    {
        QFile tool(m_folder + QLatin1Char('/') + name);
        QVERIFY(tool.open(QIODevice::WriteOnly));
        tool.write("#!/bin/sh\n" + script + '\n');
        tool.close();
        QVERIFY(tool.setPermissions(tool.permissions() | QFileDevice::ExeOwner));
    }
    QString folder() const { return m_folder; }

private:
    QString m_folder;
    Environment m_path;
};

} // namespace velmora::test
