#include "languagemenu.h"

#include "messages.h"
#include "preferencenotice.h"
#include "translators.h"
#include "workingcopies.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QLocale>
#include <QMenu>

namespace velmora {
namespace {

using language::Language;

class LanguageMenu final
{
    Q_DECLARE_TR_FUNCTIONS(LanguageMenu)

public:
    static void choose(QWidget *window, const QString &stored);
};

// Each language is named in itself, in every language; only "System Default" is translated, as
// the main menu's other items are (the main window's context).
struct Choice {
    const char *text;
    const char *stored;
};
constexpr Choice Choices[] = {
    {QT_TRANSLATE_NOOP("velmora::frmmain", "&System Default"), ""},
    {"&English", "en"},
    {"Es&pa\xc3\xb1ol", "es"},
    {"P&ortugu\xc3\xaas", "pt"},
};

QString storedChoice()
{
    const std::optional<Language> stored = language::fromName(prefs::get(prefs::Language).trimmed());
    return stored ? language::code(*stored) : QString();
}

void LanguageMenu::choose(QWidget *window, const QString &stored)
{
    savePreference(window, prefs::Language, stored);
    const Language wanted = language::choose(stored, QLocale::system().uiLanguages());
    if (const std::optional<QString> failure = changeLanguage(wanted)) {
        showMessage(window, MessageIcon::Warning,
                    tr("The element data of the language chosen could not be made ready (%1). Velmora "
                       "keeps its language until the next start.").arg(*failure));
        return;
    }
    showMessage(window, MessageIcon::Information,
                tr("Velmora now speaks English: the menus and the chart have changed. A window that "
                   "is open shows the new language when it is opened again."));
}

} // namespace

std::optional<QString> changeLanguage(Language language)
{
    if (language != language::current()) {
        const DecodeResult prepared = workingcopies::use(language);
        if (!prepared.ok)
            return prepared.reason;
    }
    translators::use(language);
    // The windows hear of it through posted events: read now, before the user sees anything.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    return std::nullopt;
}

void buildLanguageMenu(QMenu *menu, QWidget *window)
{
    auto *group = new QActionGroup(menu);
    const QString current = storedChoice();
    for (const Choice &choice : Choices) {
        QAction *action = menu->addAction(QString::fromUtf8(choice.text));
        const QString stored = QString::fromLatin1(choice.stored);
        action->setCheckable(true);
        action->setChecked(stored == current);
        action->setActionGroup(group);
        QObject::connect(action, &QAction::triggered, window,
                         [window, stored] { LanguageMenu::choose(window, stored); });
    }
}

} // namespace velmora
