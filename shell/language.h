#pragma once
// The window's language: the system's at start (Chinese for a Chinese
// locale, English for any other), or the one chosen under View > Language,
// saved in the settings. Installing one replaces the program's and Qt's own
// translations at once; dialogs opened afterwards read in it.
#include <QLocale>
#include <QString>

class QMenu;
class QWidget;

namespace tavrik {

enum class LanguageChoice { System, English, Chinese };

// The translation a choice stands for on a system of that locale: "zh_CN"
// or "en".
QString languageCode(LanguageChoice choice, const QLocale& system);

// The choice saved in the settings (System when none, or one not known).
LanguageChoice savedLanguageChoice();
void saveLanguageChoice(LanguageChoice choice);

// Installs the translations of choice on this system, in place of those
// installed before; false when the program's translation is missing.
// UI thread only.
bool applyLanguage(LanguageChoice choice);

// View > Language: System, English, 中文, the saved choice checked;
// choosing one saves it and applies it.
QMenu* createLanguageMenu(QWidget* parent);

}  // namespace tavrik
