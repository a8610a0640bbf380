// The information pane keeps its first line and shows only the latest message.
#include <gtest/gtest.h>

#include <QTest>
#include <QTextCursor>

#include "gui_app.h"
#include "shell/preview_pane.h"

namespace tavrik {
namespace {

class PreviewPaneTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { test::ensureApplication(); }
  CPreviewPane pane;
  QString text() const { return pane.edit()->toPlainText(); }
};

// The pane starts with only its caption line. Each showMessage replaces whatever follows the first
// line break, so after the 5-device message nothing of the 3-device one is left.
TEST_F(PreviewPaneTest, LatestMessageReplacesEverythingAfterTheFirstLine) {
  EXPECT_EQ(text(), "--Information--\n");
  pane.showMessage("3 Device(s) is Finded.\n");
  pane.showMessage("5 Device(s) is Finded.\n");
  EXPECT_EQ(text(), "--Information--\n5 Device(s) is Finded.\n");
}

// Text typed inside the first line (at position 2, between the leading dashes) stays where it is.
// Everything after the first line break, including the typed "scribble\nmore", gives way to the
// message.
TEST_F(PreviewPaneTest, TypedFirstLineSurvivesAndTypedRestIsReplaced) {
  QTextCursor cursor = pane.edit()->textCursor();
  cursor.setPosition(2);
  cursor.insertText("my notes ");
  cursor.movePosition(QTextCursor::End);
  cursor.insertText("scribble\nmore");
  pane.showMessage("0 Device(s) is Finded.\n");
  EXPECT_EQ(text(), "--my notes Information--\n0 Device(s) is Finded.\n");
}

// With no line break in the text ("abcdef") there is no first line to keep. The message goes in at
// the caret, position 3, giving "abcXYdef".
TEST_F(PreviewPaneTest, WithoutALineBreakTheMessageGoesInAtTheCaret) {
  pane.edit()->setPlainText("abcdef");
  QTextCursor cursor = pane.edit()->textCursor();
  cursor.setPosition(3);
  pane.edit()->setTextCursor(cursor);
  pane.showMessage("XY");
  EXPECT_EQ(text(), "abcXYdef");
}

// At 400x200 the edit sits below a 25-pixel caption band. A double click at y=10 hides the
// caption, and the edit moves up to y=5 and grows to 195 high. The second click, at y=2, lands in
// the 5-pixel band that stays.
TEST_F(PreviewPaneTest, DoubleClickOnTheBandTogglesTheCaptionAndMovesTheText) {
  pane.resize(400, 200);
  pane.show();
  ASSERT_EQ(pane.edit()->geometry(), QRect(0, 25, 400, 175));
  QTest::mouseDClick(&pane, Qt::LeftButton, {}, QPoint(100, 10));
  EXPECT_FALSE(pane.captionShown());
  EXPECT_EQ(pane.edit()->geometry(), QRect(0, 5, 400, 195));
  QTest::mouseDClick(&pane, Qt::LeftButton, {}, QPoint(100, 2));  // the 5-pixel band still takes it
  EXPECT_TRUE(pane.captionShown());
  EXPECT_EQ(pane.edit()->y(), 25);
}

}  // namespace
}  // namespace tavrik
