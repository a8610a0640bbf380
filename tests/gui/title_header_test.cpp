// The device list's header keeps each title's size: after every kind of
// change it must still give what Qt's own header measures, never a size kept
// from before the change.
#include <gtest/gtest.h>

#include <functional>

#include <QFont>
#include <QHeaderView>
#include <QStandardItemModel>

#include "gui_app.h"
#include "shell/title_header.h"

namespace tavrik {
namespace {

// The model's titles, both headers' font and both headers' sort arrows are changed step by step.
// After each step, the size hint of every section and of the whole header must equal what a plain
// QHeaderView gives. A size kept from before the change would differ.
TEST(TitleHeaderTest, SizesFollowTheTitlesTheFontAndTheSortArrowAsQtsOwnHeader) {
  test::ensureApplication();
  QStandardItemModel model(0, 3);
  model.setHorizontalHeaderLabels({"No.", "MAC", "Uni_count"});
  TitleHeader kept(Qt::Horizontal);
  QHeaderView measured(Qt::Horizontal);
  kept.setModel(&model);
  measured.setModel(&model);
  // Font and arrow changes are made on both headers. Title changes go through the shared model, so
  // both headers see them without this.
  const auto both = [&](const std::function<void(QHeaderView&)>& change) {
    change(kept);
    change(measured);
  };
  struct Step {
    const char* what;
    std::function<void()> change;
  };
  // The first step changes nothing, so the sizes are compared before any change as well.
  const Step steps[] = {
      {"at start", [] {}},
      {"a longer title", [&] { model.setHeaderData(2, Qt::Horizontal, "Universe count"); }},
      {"the titles in another language", [&] { model.setHorizontalHeaderLabels({"序号", "MAC 地址", "宇宙数量"}); }},
      {"a larger font", [&] { both([](QHeaderView& h) { h.setFont(QFont(h.font().family(), 20)); }); }},
      {"the sort arrow shown", [&] { both([](QHeaderView& h) { h.setSortIndicatorShown(true); }); }},
      {"the sort arrow hidden", [&] { both([](QHeaderView& h) { h.setSortIndicatorShown(false); }); }},
  };
  for (const Step& step : steps) {
    step.change();
    for (int section = 0; section < model.columnCount(); ++section) {
      EXPECT_EQ(kept.sectionSizeHint(section), measured.sectionSizeHint(section))
          << "section " << section << " after " << step.what;
    }
    EXPECT_EQ(kept.sizeHint(), measured.sizeHint()) << "after " << step.what;
  }
}

}  // namespace
}  // namespace tavrik
