// The window's language: which translation a choice stands for, that the
// program's and Qt's own translations are found, in the contexts the
// window's classes translate in, and that an open main window says all its
// texts again in the language chosen.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QToolBar>
#include <QTranslator>
#include <QTreeWidget>

#include "comports/ui/com_mapping_list_ctrl.h"
#include "core/device_table.h"
#include "core/socket_layer.h"
#include "firmware/ui/customer_firmware_upgrade.h"
#include "gui_app.h"
#include "shell/app_options.h"
#include "shell/caption_strip.h"
#include "shell/device_list.h"
#include "shell/device_table_model.h"
#include "shell/language.h"
#include "shell/main_frame.h"
#include "shell/preview_pane.h"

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
  const test::TranslationGuard guard;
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
  const test::TranslationGuard guard;
  saveLanguageChoice(LanguageChoice::English);
  QMenu* menu = createLanguageMenu(nullptr);
  const auto actions = menu->actions();
  ASSERT_EQ(actions.size(), 3);
  EXPECT_TRUE(actions[1]->isChecked());  // System, English, 中文
  actions[2]->trigger();
  EXPECT_EQ(savedLanguageChoice(), LanguageChoice::Chinese);
  EXPECT_EQ(dialogTitle(), QStringLiteral("\u53C2\u6570\u8BBE\u7F6E"));
  actions[1]->trigger();
  EXPECT_EQ(savedLanguageChoice(), LanguageChoice::English);
  delete menu;
}

// Says every text it is asked for as «source», so that a text that did not
// go through the translation system, or was not said again, stands out.
class MarkingTranslator : public QTranslator {
 public:
  bool isEmpty() const override { return false; }
  QString translate(const char*, const char* source, const char*, int) const override {
    return QStringLiteral("\u00AB") + QString::fromUtf8(source) + QStringLiteral("\u00BB");
  }
};

bool marked(const QString& text) {
  return text.startsWith(QStringLiteral("\u00AB")) && text.endsWith(QStringLiteral("\u00BB"));
}

bool hasChinese(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF; });
}

class NoTransport : public Transport {
 public:
  int SendRequest(std::span<const std::uint8_t>, std::span<std::uint8_t>, int) override { return -1; }
};

// An open main window on an empty list.
class OpenWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    test::ensureApplication();
    saveLanguageChoice(LanguageChoice::English);
    applyLanguage(LanguageChoice::English);
    saveRefreshSeconds(0);  // nothing is sent
    frame = std::make_unique<CMainFrame>(Workbench{.table = table,
                                                   .transport = transport,
                                                   .sockets = systemSocketLayer(),
                                                   .settings = loopback(),
                                                   .families = families,
                                                   .messages = [](QWidget*, const QString&) {}});
  }

  void TearDown() override { frame.reset(); }

  static LinkSettings loopback() {
    LinkSettings settings;
    settings.interfaces = {"127.0.0.1"};
    settings.broadcastAddress = "127.0.0.1";
    settings.searchPort = 0;
    return settings;
  }

  static void languageChanged() { QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange); }

  // Where each text of the window is, and the text: menus and their
  // entries, status tips, toolbar buttons, column titles, the filter's
  // placeholder, the caption, the count, the pane's first line and the
  // upgrade dialog (which lives as long as the window). The languages'
  // own names in View > Language stay as they are.
  std::vector<std::pair<std::string, QString>> windowTexts() const {
    std::vector<std::pair<std::string, QString>> texts;
    const auto add = [&texts](const std::string& where, const QString& text) {
      if (!text.isEmpty() && text != QLatin1String("English") && text != QStringLiteral("\u4E2D\u6587"))
        texts.emplace_back(where, text);
    };
    std::function<void(QMenu*)> addMenu = [&](QMenu* menu) {
      add("menu", menu->title());
      for (QAction* a : menu->actions()) {
        if (a->isSeparator()) continue;
        if (a->menu() != nullptr) {
          addMenu(a->menu());
          continue;
        }
        add("entry", a->text());
        add("status tip of " + a->text().toStdString(), a->statusTip());
      }
    };
    for (QAction* a : frame->menuBar()->actions()) addMenu(a->menu());
    for (QAction* a : frame->toolBar()->actions()) {
      if (!a->isSeparator()) add("toolbar", a->iconText());
    }
    const DeviceTableModel* model = frame->deviceList()->tableModel();
    for (int c = 0; c < model->columnCount(); ++c) add("device column", model->headerData(c, Qt::Horizontal).toString());
    const QTreeWidgetItem* comHeader = frame->comMappingList()->headerItem();
    for (int c = 0; c < comHeader->columnCount(); ++c) add("COM column", comHeader->text(c));
    add("filter", frame->filterField()->placeholderText());
    add("caption", frame->captionStrip()->text());
    add("count", frame->countLabel()->text());
    add("pane", frame->previewPane()->edit()->toPlainText().section(QLatin1Char('\n'), 0, 0));
    add("upgrade dialog", frame->firmwareDialog()->windowTitle());
    return texts;
  }

  const test::TranslationGuard guard;  // first made, last gone
  DeviceTable table;
  NoTransport transport;
  FamilyRegistry families;
  std::unique_ptr<CMainFrame> frame;
};

TEST_F(OpenWindow, SaysEveryTextAgainWhenTheLanguageChanges) {
  const auto before = windowTexts();
  ASSERT_GT(before.size(), 50u);
  MarkingTranslator marking;
  QCoreApplication::installTranslator(&marking);
  languageChanged();
  for (const auto& [where, text] : windowTexts()) EXPECT_TRUE(marked(text)) << where << ": " << text.toStdString();

  QCoreApplication::removeTranslator(&marking);
  languageChanged();
  EXPECT_EQ(windowTexts(), before) << "back in English";
}

TEST_F(OpenWindow, EnglishHasNoChineseLeftAndChineseReachesTheOpenMenus) {
  for (const auto& [where, text] : windowTexts()) EXPECT_FALSE(hasChinese(text)) << where << ": " << text.toStdString();

  QMenu* language = nullptr;
  for (QAction* a : frame->findChildren<QAction*>()) {
    if (a->menu() != nullptr && a->menu()->title() == QLatin1String("&Language")) language = a->menu();
  }
  ASSERT_NE(language, nullptr);
  language->actions()[2]->trigger();  // 中文
  languageChanged();
  EXPECT_EQ(language->title(), QStringLiteral("\u8BED\u8A00(&L)"));  // 语言(&L)
  EXPECT_EQ(language->actions()[0]->text(), QStringLiteral("\u8DDF\u968F\u7CFB\u7EDF"));  // 跟随系统

  language->actions()[1]->trigger();  // English
  languageChanged();
  EXPECT_EQ(language->title(), QLatin1String("&Language"));
  for (const auto& [where, text] : windowTexts()) EXPECT_FALSE(hasChinese(text)) << where << ": " << text.toStdString();
}

}  // namespace
}  // namespace tavrik
