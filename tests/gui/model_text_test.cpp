// The models' texts in the window's language: a filled template is
// translated as a template, with each piece translated in turn.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QTranslator>

#include "core/user_text.h"
#include "gui_app.h"
#include "nodes/basic_page.h"
#include "nodes/port_page.h"
#include "nodes/shared_universe.h"
#include "servers/server_network_page.h"
#include "settings/busy_text.h"
#include "settings/field_issue.h"
#include "settings/ipv4_field.h"
#include "settings/number_field.h"
#include "settings/outcome_text.h"
#include "widgets/model_text.h"
#include "widgets/page_controls.h"

namespace tavrik {
namespace {

// A Chinese translation of a few model texts, so that the test does not
// depend on what the shipped translation holds today.
class ModelTextChinese : public QTranslator {
 public:
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char*, int) const override {
    if (QLatin1String(context) != QLatin1String(kModelTextContext)) return {};
    static const std::pair<const char*, const char*> kTexts[] = {
        {"%1: %2 Nothing was written.", "%1：%2 未写入任何内容。"},
        {"Please enter an integer between %1 and %2.", "请输入 %1 到 %2 之间的整数。"},
        {"\"%1\" is not a complete address", "“%1”不是完整的地址"},
        {"%1.", "%1。"},
        {"Local IP address", "本地IP地址"},
        {"TCP local port", "TCP 本地端口"},
        {"Static IP address", "静态 IP 地址"},
    };
    for (const auto& [english, chinese] : kTexts) {
      if (QLatin1String(source) == QLatin1String(english)) return QString::fromUtf8(chinese);
    }
    return {};
  }
};

class ModelTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::ensureApplication();
    QCoreApplication::installTranslator(&chinese_);
  }
  void TearDown() override { QCoreApplication::removeTranslator(&chinese_); }
  ModelTextChinese chinese_;
};

TEST_F(ModelTextTest, ARefusalIsTranslatedTemplateByTemplate) {
  NumberField port{"70000"};
  const auto range = takeNumber(port, NumberRule{"TCP local port", 0, 65535});
  ASSERT_TRUE(range);
  Ipv4Field ip("Local IP address");
  ip.type("10.7.0");
  struct Case {
    std::string model;
    const char* shown;
  } cases[] = {
      {refusalText(*range), "TCP 本地端口：请输入 0 到 65535 之间的整数。 未写入任何内容。"},
      {incompleteAddressRefusal(ip.label(), ip.text()), "本地IP地址：“10.7.0”不是完整的地址。 未写入任何内容。"},
      // Untranslated pieces stay as the model gave them.
      {"Pixel width: 9 apples.", "Pixel width: 9 apples。"},
      {"no such text", "no such text"},
  };
  for (const auto& c : cases) EXPECT_EQ(modelText(c.model), QString::fromUtf8(c.shown)) << c.model;
}

// More of them, for texts built from pieces and data that reads like a
// marked text.
class PiecesChinese : public QTranslator {
 public:
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char*, int) const override {
    if (QLatin1String(context) != QLatin1String(kModelTextContext)) return {};
    static const std::pair<const char*, const char*> kTexts[] = {
        {"%1: %2", "%1：%2"},
        {"%1 is not between %2 and %3", "%1 不在 %2 到 %3 之间"},
        {"%1 Local IP", "%1 本地 IP"},
        {"DMX %1 Frame Rate", "DMX %1 帧率"},
        {"%1 is busy: %2.", "%1 正忙：%2。"},
        {"reading its settings", "正在读取其设置"},
        {"%1: %2.\n", "%1：%2。\n"},
        {"nothing written", "未写入任何内容"},
        {"%1 and %2 all output universe %3", "%1 和 %2 都输出 universe %3"},
        {"%1 and %2 both output universe %3", "%1 和 %2 均输出 universe %3"},
        {"%1; %2", "%1；%2"},
        {"not written: %1 (%2)", "未写入：%1（%2）"},
        {"shared universe", "共享 universe"},
        {"universe %1 also output by %2", "universe %1 也由 %2 输出"},
        {"%1, %2", "%1、%2"},
        {"network", "网络"},
        {"ports1", "端口1"},
        {"apply", "应用"},
        // Marked texts a device's name or a typed value may happen to equal.
        {"Net", "网络"},
        {"Apply", "应用"},
    };
    for (const auto& [english, chinese] : kTexts) {
      if (QLatin1String(source) == QLatin1String(english)) return QString::fromUtf8(chinese);
    }
    return {};
  }
};

// A node's label is built from pieces: in Chinese the whole refusal reads
// Chinese, while what the device or the user gave (a name, a typed value)
// stays as it is even where it equals a marked text.
TEST_F(ModelTextTest, ModelWordsAreTranslatedAndDataIsNot) {
  PiecesChinese pieces;
  QCoreApplication::installTranslator(&pieces);
  AddressGroup nodeA("NodeA");
  nodeA.fields[0].type("10.7.0");
  const auto frameRate = checkNumber("250", NumberRule{portFieldLabel(1, PortField::FrameRate), 0, 40});
  ASSERT_TRUE(frameRate);
  struct Case {
    std::string model;
    const char* shown;
  } cases[] = {
      {refusalText(*issueOf(nodeA.fields[0])), "NodeA 本地 IP：“10.7.0”不是完整的地址。 未写入任何内容。"},
      {labelledProblem(*frameRate), "DMX 1 帧率：250 不在 0 到 40 之间"},
      {refusalText(*frameRate), "DMX 1 帧率：请输入 0 到 40 之间的整数。 未写入任何内容。"},
      {busyText("Pavo-DMX8 Node-2 (10.8.0.2)", "reading its settings"), "Pavo-DMX8 Node-2 (10.8.0.2) 正忙：正在读取其设置。"},
      // A line keeps its newline; as a whole it would fit the pane line's
      // template too, with "Apply is busy" for the device.
      {busyText("Apply", "reading its settings") + "\n", "Apply 正忙：正在读取其设置。\n"},
      {"nothing written\n", "未写入任何内容\n"},
      // What a device took, as the address dialog shows it: each name translated.
      {blockList({BlockId::Network, BlockId::Ports1, BlockId::Apply}), "网络、端口1、应用"},
      // Data that reads like a marked text: a device named "Apply", a node
      // named "Net", an address typed as "Net".
      {busyText("Apply", "reading its settings"), "Apply 正忙：正在读取其设置。"},
      {DialogOutcome().paneText("Apply"), "Apply：未写入任何内容。\n"},
      {incompleteAddressRefusal(AddressGroup("Net").fields[0].label(), "Net"),
       "Net 本地 IP：“Net”不是完整的地址。 未写入任何内容。"},
      {sharedUniverseWarning({{"DMX 1", 0}, {"DMX 2", 0}, {"DMX 3", 0}}), "DMX 1, DMX 2 和 DMX 3 都输出 universe 1 ( 00-0-0 )"},
      // Two groups and three: each is translated, the last too.
      {sharedUniverseWarning({{"DMX 1", 0}, {"DMX 2", 0}, {"DMX 3", 4}, {"DMX 4", 4}}),
       "DMX 1 和 DMX 2 均输出 universe 1 ( 00-0-0 )；DMX 3 和 DMX 4 均输出 universe 5 ( 00-0-4 )"},
      {sharedUniverseWarning({{"DMX 1", 0}, {"DMX 2", 4}, {"DMX 3", 0}, {"DMX 4", 4}, {"DMX 5", 4}, {"A", 9}, {"B", 9}}),
       "DMX 1 和 DMX 3 均输出 universe 1 ( 00-0-0 )；DMX 2, DMX 4 和 DMX 5 都输出 universe 5 ( 00-0-4 )；"
       "A 和 B 均输出 universe 10 ( 00-0-9 )"},
  };
  for (const auto& c : cases) EXPECT_EQ(modelText(c.model), QString::fromUtf8(c.shown)) << c.model;
  QCoreApplication::removeTranslator(&pieces);
}

// Lines naming devices carry their names as the devices keep them, in
// 8-bit text: the names read as the device list shows them, the words
// around them in the language in use.
TEST_F(ModelTextTest, DeviceNamesInAModelTextAreDeviceText) {
  PiecesChinese pieces;
  QCoreApplication::installTranslator(&pieces);
  const QString buehne = QStringLiteral("B\u00FChne");
  struct Case {
    std::string model;
    QString shown;
  } cases[] = {
      {busyText("B\xFChne (10.8.0.2)", "reading its settings"),
       buehne + QString::fromUtf8(" (10.8.0.2) 正忙：正在读取其设置。")},
      {"not written: shared universe (universe 3 also output by 02:54:56:00:00:01 (B\xFChne))",
       QString::fromUtf8("未写入：共享 universe（universe 3 也由 02:54:56:00:00:01 (") + buehne + QString::fromUtf8(") 输出）")},
      // No template: all of it is the device's.
      {"B\xFChne", buehne},
  };
  for (const auto& c : cases) EXPECT_EQ(modelText(c.model, DataBytes::Device), c.shown) << c.model;
  // The same bytes read as UTF-8 would be no name at all.
  EXPECT_NE(modelText(cases[0].model), cases[0].shown);
  QCoreApplication::removeTranslator(&pieces);
}

TEST_F(ModelTextTest, ListEntriesShowInTheLanguageInUse) {
  const std::unique_ptr<QComboBox> combo(makeChoiceCombo(ServerNetworkPageModel::addressTypeList(), nullptr));
  ASSERT_EQ(combo->count(), 2);
  EXPECT_EQ(combo->itemText(0), QString::fromUtf8("静态 IP 地址"));
  // No translation: the English text.
  EXPECT_EQ(combo->itemText(1), QStringLiteral("Dynamic IP address (DHCP)"));
  QCoreApplication::removeTranslator(&chinese_);
  EXPECT_EQ(modelText(ServerNetworkPageModel::addressTypeList()[0]), QStringLiteral("Static IP address"));
}

}  // namespace
}  // namespace tavrik
