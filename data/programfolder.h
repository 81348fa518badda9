#pragma once

#include "language.h"

#include <QString>

namespace velmora {

// Where the program's files live: the one place that builds their paths.
//
// - The program folder holds what the build makes (the scrambled element data, the help, the
//   tabular view, the wallpaper picture) and is only read: it may be read-only, as under /usr.
//   It is the executable's folder when that holds the scrambled data (a build folder, run as
//   built), else the installed data folder beside the executable's ("../share/velmora").
// - The data folder is the user's own, $XDG_DATA_HOME/velmora (by default
//   ~/.local/share/velmora): everything the program writes while it runs lives there.
// - The documents folder receives the exports: the desktop's documents folder when it exists,
//   else the home folder. It is looked up at every call: it may be made while the program runs.
// - The earlier program folder is that of an earlier per-user install, ~/.local/lib/velmora,
//   which kept the notes beside the executable; it is only read, for its notes.
class ProgramFolder final
{
public:
    enum class Folder { Program, Data, Documents, Earlier };

    enum class File {
        ZarthSource,  // "zarthen.per": scrambled element properties (program folder)
        PropSource,   // "propen.per": scrambled descriptions (program folder)
        Help,         // "Velmora Help.html" (program folder)
        TabView,      // "tabview.html" (program folder)
        Wallpaper,    // "Wallpaper.bmp" (program folder)
        Zarth,        // "zarth.per": working copy of the element properties (data folder)
        Prop,         // "prop.per": working copy of the descriptions (data folder)
        Notes,        // "cd.txt": the user's notes (data folder)
        Lock,         // ".velmora.lock": held while a copy of the program runs (data folder)
        ProfileLock,  // ".profile.lock": the turns of the profile writes (data folder)
        Channel,      // ".velmora.socket": where a later start reaches the running copy (data folder)
        EarlierNotes, // "cd.txt" of an earlier per-user install (earlier program folder)
        Catalogue,    // "velmora.qm": the windows' texts, "es/velmora_es.qm" (program folder)
    };

    static QString path(Folder folder = Folder::Program);
    static Folder folderOf(File file);
    static QString fileName(File file);
    static QString file(File file);
    // The file of a language. English's is file(file). Another language's files of the program
    // folder lie in a folder named by its code ("es/zarthen.per", "es/tabview.html"), its working
    // copies beside English's with the code in their names ("zarth-es.per", "prop-es.per"). The
    // other files are the same in every language.
    static QString file(File file, language::Language language);
    // The document of the current language when the program folder holds it, else English's:
    // for the help and the tabular view, asked at every opening.
    static QString localised(File file);
    // A document the user asked for, in the documents folder; name is a plain file name.
    static QString document(const QString &name);

    // Tests and benchmarks: every folder at this one folder, or each at its own. An empty path
    // brings back the folder's default.
    struct Folders {
        QString program;
        QString data;
        QString documents;
        QString earlier;
    };
    static void setPath(const QString &folder);
    static void setPaths(const Folders &folders);

private:
    ProgramFolder() = delete;
};

} // namespace velmora
