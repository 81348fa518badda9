#include "programfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <array>

namespace velmora {
namespace {

constexpr int FileCount = int(ProgramFolder::File::Catalogue) + 1;
constexpr int LanguageCount = int(language::All.size());

// The folders and every file path, worked out once: the windows name a file at every read, and
// none of these folders moves while the program runs. The documents folder is the exception.
struct Paths {
    ProgramFolder::Folders overridden;
    QString program;
    QString data;
    QString earlier;
    std::array<std::array<QString, FileCount>, LanguageCount> files;
};

Paths &paths()
{
    static Paths p;
    return p;
}

QString defaultProgramFolder()
{
    const QString executable = QCoreApplication::applicationDirPath();
    if (QFileInfo::exists(executable + QLatin1Char('/') + ProgramFolder::fileName(ProgramFolder::File::ZarthSource)))
        return executable;
    const QString installed =
        QDir::cleanPath(executable + QLatin1Char('/') + QLatin1StringView(VELMORA_INSTALLED_PROGRAM_DIR));
    // Neither: the start-up names the missing data in the executable's folder, where a build
    // puts it.
    return QFileInfo(installed).isDir() ? installed : executable;
}

QString defaultDocumentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Qt names ~/Documents even where the desktop has none; no folder is made for an export.
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

QString orDefault(const QString &overridden, QString (*fallback)())
{
    return overridden.isEmpty() ? fallback() : overridden;
}

} // namespace

QString ProgramFolder::path(Folder folder)
{
    Paths &p = paths();
    switch (folder) {
    case Folder::Program:
        if (p.program.isEmpty())
            p.program = orDefault(p.overridden.program, defaultProgramFolder);
        return p.program;
    case Folder::Data:
        if (p.data.isEmpty()) {
            p.data = orDefault(p.overridden.data, [] {
                return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                       + QStringLiteral("/velmora");
            });
        }
        return p.data;
    case Folder::Documents:
        return orDefault(p.overridden.documents, defaultDocumentsFolder);
    case Folder::Earlier:
        if (p.earlier.isEmpty()) {
            p.earlier = orDefault(p.overridden.earlier, [] {
                return QDir::homePath() + QStringLiteral("/.local/lib/velmora");
            });
        }
        return p.earlier;
    }
    return {};
}

void ProgramFolder::setPath(const QString &folder) { setPaths({folder, folder, folder, folder}); }

void ProgramFolder::setPaths(const Folders &folders)
{
    Paths &p = paths();
    p = Paths{};
    p.overridden = folders;
}

ProgramFolder::Folder ProgramFolder::folderOf(File file)
{
    switch (file) {
    case File::ZarthSource:
    case File::PropSource:
    case File::Help:
    case File::TabView:
    case File::Wallpaper:
    case File::Catalogue:
        return Folder::Program;
    case File::Zarth:
    case File::Prop:
    case File::Notes:
    case File::Lock:
    case File::ProfileLock:
    case File::Channel:
        return Folder::Data;
    case File::EarlierNotes:
        return Folder::Earlier;
    }
    return Folder::Data;
}

QString ProgramFolder::fileName(File file)
{
    switch (file) {
    case File::ZarthSource: return QStringLiteral("zarthen.per");
    case File::PropSource: return QStringLiteral("propen.per");
    case File::Help: return QStringLiteral("Velmora Help.html");
    case File::TabView: return QStringLiteral("tabview.html");
    case File::Wallpaper: return QStringLiteral("Wallpaper.bmp");
    case File::Zarth: return QStringLiteral("zarth.per");
    case File::Prop: return QStringLiteral("prop.per");
    case File::Notes: return QStringLiteral("cd.txt");
    case File::Lock: return QStringLiteral(".velmora.lock");
    case File::ProfileLock: return QStringLiteral(".profile.lock");
    case File::Channel: return QStringLiteral(".velmora.socket");
    case File::EarlierNotes: return QStringLiteral("cd.txt");
    case File::Catalogue: return QStringLiteral("velmora.qm");
    }
    return {};
}

QString ProgramFolder::file(File file) { return ProgramFolder::file(file, language::Language::English); }

QString ProgramFolder::file(File file, language::Language language)
{
    QString &cached = paths().files[size_t(language)][size_t(file)];
    if (!cached.isEmpty())
        return cached;
    const Folder folder = folderOf(file);
    QString name = fileName(file);
    if (language != language::Language::English) {
        const QString code = language::code(language);
        // Named as Qt's tools name a catalogue after its source, velmora_<code>.ts.
        if (file == File::Catalogue)
            name.insert(name.lastIndexOf(QLatin1Char('.')), QLatin1Char('_') + code);
        if (folder == Folder::Program)
            name = code + QLatin1Char('/') + name;
        else if (file == File::Zarth || file == File::Prop)
            name.insert(name.lastIndexOf(QLatin1Char('.')), QLatin1Char('-') + code);
    }
    cached = path(folder) + QLatin1Char('/') + name;
    return cached;
}

QString ProgramFolder::localised(File file)
{
    const QString own = ProgramFolder::file(file, language::current());
    return QFileInfo::exists(own) ? own : ProgramFolder::file(file);
}

QString ProgramFolder::document(const QString &name)
{
    return path(Folder::Documents) + QLatin1Char('/') + name;
}

} // namespace velmora
