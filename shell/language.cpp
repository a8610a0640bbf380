/*
 * Maps the three language choices to translation codes, keeps the choice as a string under one
 * settings key, and swaps the application's installed translators when a language is applied.
 * applyLanguage builds new program and Qt translators, and replace() removes and deletes the one
 * installed before it, so each kind has at most one installed at a time. The Language menu adds
 * its entries in kChoiceNames order. Choosing an entry saves the choice and then applies it.
 * Installing a translator sends a LanguageChange event, which makes the menu retranslate its own
 * title and its "System" entry.
 */
#include "shell/language.h"

#include <array>

#include <QActionGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QMenu>
#include <QSettings>
#include <QTranslator>

namespace tavrik {

namespace {

// The value stored under this key is one of the kChoiceNames key strings.
constexpr const char* kLanguageKey = "Settings/Language";

struct ChoiceName {
  LanguageChoice choice;
  const char* key;  // as saved
};

// The order matters: createLanguageMenu adds the actions in this order, and retranslate pairs them
// with it by index. A saved value that matches no key here reads back as System, so renaming a key
// loses choices saved before.
constexpr std::array<ChoiceName, 3> kChoiceNames{{
    {LanguageChoice::System, "system"},
    {LanguageChoice::English, "en"},
    {LanguageChoice::Chinese, "zh_CN"},
}};

// In the menu each language is named in its own words; only "System" is
// said in the language in use.
QString menuLabel(LanguageChoice choice) {
  // System falls through to the one translated label; English and Chinese keep the same label in
  // every language.
  switch (choice) {
    case LanguageChoice::English: return QStringLiteral("English");
    case LanguageChoice::Chinese: return QStringLiteral("\u4E2D\u6587");
    case LanguageChoice::System: break;
  }
  return QCoreApplication::translate("LanguageMenu", "System");
}

// Says "&Language" and "System" again in each language chosen.
class LanguageMenu : public QMenu {
 public:
  using QMenu::QMenu;

  // Pairs each action with the kChoiceNames entry at the same index. The loop stops at the shorter
  // of the two, so it cannot index past the actions the menu has.
  void retranslate() {
    setTitle(QCoreApplication::translate("LanguageMenu", "&Language"));
    const auto entries = actions();
    for (std::size_t i = 0; i < kChoiceNames.size() && i < static_cast<std::size_t>(entries.size()); ++i)
      entries[static_cast<qsizetype>(i)]->setText(menuLabel(kChoiceNames[i].choice));
  }

 protected:
  // Retranslates first and then passes the event on to QMenu unchanged.
  void changeEvent(QEvent* event) override {
    if (event->type() == QEvent::LanguageChange) retranslate();
    QMenu::changeEvent(event);
  }
};

// The translators in use, owned by the application.
QTranslator* programTranslator = nullptr;
// Each is null while no translator of its kind is installed; replace() is the only code here that
// sets them.
QTranslator* qtTranslator = nullptr;

// Expects installed to be null or a translator this function installed earlier, because it removes
// that translator and deletes it.
void replace(QTranslator*& installed, QTranslator* next) {
  if (installed != nullptr) {
    QCoreApplication::removeTranslator(installed);
    delete installed;
  }
  installed = next;
  if (installed != nullptr) QCoreApplication::installTranslator(installed);
}

}  // namespace

QString languageCode(LanguageChoice choice, const QLocale& system) {
  switch (choice) {
    case LanguageChoice::English: return QStringLiteral("en");
    case LanguageChoice::Chinese: return QStringLiteral("zh_CN");
    case LanguageChoice::System: break;
  }
  // Any locale other than Chinese gives "en"; for example, a German system locale yields "en".
  return system.language() == QLocale::Chinese ? QStringLiteral("zh_CN") : QStringLiteral("en");
}

LanguageChoice savedLanguageChoice() {
  // A missing key reads as an empty string, which matches no key, so the result falls back to
  // System.
  const QString saved = QSettings().value(QLatin1String(kLanguageKey)).toString();
  for (const auto& name : kChoiceNames) {
    if (saved == QLatin1String(name.key)) return name.choice;
  }
  return LanguageChoice::System;
}

void saveLanguageChoice(LanguageChoice choice) {
  for (const auto& name : kChoiceNames) {
    // Writes only the key of the matching entry, and each enum value has one entry.
    if (name.choice == choice) QSettings().setValue(QLatin1String(kLanguageKey), QLatin1String(name.key));
  }
}

bool applyLanguage(LanguageChoice choice) {
  const QString code = languageCode(choice, QLocale::system());
  auto* program = new QTranslator(QCoreApplication::instance());
  // For example, Chinese loads ":/i18n/tavrik_zh_CN" from the resources; the result of this load
  // alone decides the return value.
  const bool loaded = program->load(QStringLiteral(":/i18n/tavrik_") + code);
  auto* qt = new QTranslator(QCoreApplication::instance());
  // Qt's own dialogs (file choosers, message box buttons); English needs none.
  if (code == QLatin1String("en") ||
      !qt->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    // No Qt translator is installed for English, or when the qtbase file for the code cannot be
    // loaded; either case leaves the return value unchanged.
    delete qt;
    qt = nullptr;
  }
  // On failure the old program translator is still removed, so the program's texts fall back to
  // their source strings.
  replace(programTranslator, loaded ? program : nullptr);
  // The program translator is parented to the application, so without this delete a translator
  // that failed to load would stay alive until exit.
  if (!loaded) delete program;
  replace(qtTranslator, qt);
  return loaded;
}

QMenu* createLanguageMenu(QWidget* parent) {
  auto* menu = new LanguageMenu(parent);
  auto* group = new QActionGroup(menu);
  const LanguageChoice saved = savedLanguageChoice();
  for (const auto& name : kChoiceNames) {
    QAction* action = menu->addAction(menuLabel(name.choice));
    action->setCheckable(true);
    action->setChecked(name.choice == saved);
    group->addAction(action);
    const LanguageChoice choice = name.choice;
    // choice is captured by value, so each entry saves and applies its own language.
    QObject::connect(action, &QAction::triggered, menu, [choice] {
      saveLanguageChoice(choice);
      applyLanguage(choice);
    });
  }
  // Sets the translated title and the System label once the actions exist; later changes come
  // through changeEvent.
  menu->retranslate();
  return menu;
}

}  // namespace tavrik
