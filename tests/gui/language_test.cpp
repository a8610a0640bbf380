// The window's language: which translation a choice stands for, and that
// the program's and Qt's own translations are found, in the contexts the
// window's classes translate in.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

#include "gui_app.h"
#include "shell/language.h"

namespace tavrik {
namespace {

TEST(Language, ChoiceAndSystemLocaleGiveTheTranslation) {
  struct Case {
    LanguageChoice choice;
    const char* locale;
    const char* code;
  };
  const Case cases[] = {
      {LanguageChoice::System, "zh_CN", "zh_CN"}, {LanguageChoice::System, "zh_TW", "zh_CN"},
      {LanguageChoice::System, "de_DE", "en"},    {LanguageChoice::System, "en_US", "en"},
      {LanguageChoice::English, "zh_CN", "en"},   {LanguageChoice::Chinese, "en_GB", "zh_CN"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(languageCode(c.choice, QLocale(QString::fromLatin1(c.locale))), QString::fromLatin1(c.code))
        << c.locale;
  }
}

QString dialogTitle() { return QCoreApplication::translate("tavrik::CRT5350OptionsDlg", "Parameter settings"); }
QString qtCancel() { return QCoreApplication::translate("QPlatformTheme", "Cancel"); }

TEST(Language, EachChoiceReplacesTheProgramsAndQtsTranslations) {
  test::ensureApplication();
  ASSERT_TRUE(applyLanguage(LanguageChoice::Chinese));
  EXPECT_EQ(dialogTitle(), QStringLiteral("\u53C2\u6570\u8BBE\u7F6E"));  // 参数设置
  EXPECT_EQ(qtCancel(), QStringLiteral("\u53D6\u6D88"));                 // 取消

  ASSERT_TRUE(applyLanguage(LanguageChoice::English));
  EXPECT_EQ(dialogTitle(), QStringLiteral("Parameter settings"));
  EXPECT_EQ(qtCancel(), QStringLiteral("Cancel"));
  // The English translation mends the slips of the source texts.
  EXPECT_EQ(QCoreApplication::translate("tavrik::CBrisaNodeBSettingDlg", "DMX Address :"),
            QStringLiteral("DMX Address:"));
}

TEST(Language, TheMenuSavesAndAppliesTheChoice) {
  test::ensureApplication();
  saveLanguageChoice(LanguageChoice::English);
  QMenu* menu = createLanguageMenu(nullptr);
  const auto actions = menu->actions();
  ASSERT_EQ(actions.size(), 3);
  EXPECT_TRUE(actions[1]->isChecked());  // System, English, 中文
  actions[2]->trigger();
  EXPECT_EQ(savedLanguageChoice(), LanguageChoice::Chinese);
  EXPECT_EQ(dialogTitle(), QStringLiteral("\u53C2\u6570\u8BBE\u7F6E"));
  actions[1]->trigger();  // the tests after this one run in English
  delete menu;
}

}  // namespace
}  // namespace tavrik
