// The device list on its own: sorting, filtering, conflict marks, copying
// and the keys, over a table filled by hand (no device answers).
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFont>
#include <QHeaderView>
#include <QTest>

#include "core/fake_sockets.h"
#include "gui_app.h"
#include "shell/device_list.h"
#include "shell/device_table_model.h"
#include "shell/device_texts.h"

namespace tavrik {
namespace {

// Default type code for the rows built here; the list names it Pavo-DMX8, as the tooltips and
// copied text below show.
constexpr std::uint32_t kDmx8 = 0x90000008;  // "Pavo-DMX8", a node

// A record written at the record's own byte positions: type 0..3, MAC 6..11,
// address 12..15, name 16, Net 48, Sub-Uni 49, count 51, description 56.
SummaryInfo device(std::uint8_t macLast, std::array<std::uint8_t, 4> ip, const char* name, std::uint8_t subUni = 0,
                   std::uint8_t count = 0, std::uint32_t type = kDmx8) {
  SummaryInfo info;
  // The type is written low byte first into bytes 0..3.
  for (int i = 0; i < 4; ++i) info.bytes[static_cast<std::size_t>(i)] = (type >> (8 * i)) & 0xFF;
  // Only the last MAC byte varies, so macLast 3 gives 00:0A:FF:10:20:03, as the conflict tooltip
  // expects.
  const std::uint8_t mac[6] = {0x00, 0x0A, 0xFF, 0x10, 0x20, macLast};
  std::memcpy(info.bytes.data() + 6, mac, 6);
  std::memcpy(info.bytes.data() + 12, ip.data(), 4);
  // The name is copied without its terminating zero.
  std::memcpy(info.bytes.data() + 16, name, std::strlen(name));
  // Byte 49 holds Sub-Net and Universe with Net at byte 48 left 0: 0x23 is Port-Address 35, shown
  // as universe 36, written 00-2-3.
  info.bytes[49] = subUni;
  // Byte 51 is the output count, which the copy shows in the column after the universe.
  info.bytes[51] = count;
  // Every row carries the description "stage left", which is why the filter "stage" matches all of
  // them.
  std::memcpy(info.bytes.data() + 56, "stage left", 10);
  return info;
}

// Asked from the list's exchange worker.
class NoTransport : public Transport {
 public:
  // Counts each request and fails it with -1, so a query ends in a "did not answer" report; sent
  // is atomic because the exchange worker calls this from its own thread.
  int SendRequest(std::span<const std::uint8_t>, std::span<std::uint8_t>, int) override {
    ++sent;
    return -1;
  }
  std::atomic<int> sent = 0;
};

// The table runs on a clock the tests set, so ages can be chosen; the list is created by fill only
// after the rows are in the table.
class DeviceListTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { test::ensureApplication(); }

  // Rows are appended before the list exists; rebuild shows them in table order, which is the
  // search order the tests compare against.
  void fill(std::initializer_list<SummaryInfo> rows, std::vector<Subnet> subnets = {}) {
    for (const SummaryInfo& row : rows) table.append(row);
    list = std::make_unique<CConfigurationListCtrl>(
        table, transport, worker, families, [this](QWidget*, const QString& text) { messages << text; }, std::move(subnets));
    list->rebuild();
  }
  // Reads cells in the order shown, after sort and filter, so comparisons see what the user sees.
  QStringList column(int c) const {
    QStringList cells;
    for (int r = 0; r < list->shownRowCount(); ++r) cells << list->shownCellText(r, c);
    return cells;
  }
  // Indexes the list's model, so row means a shown row, not a table index.
  QModelIndex shown(int row, int c) const { return list->model()->index(row, c); }

  test::FakeClock clock;
  DeviceTable table{clock};
  NoTransport transport;
  ExchangeWorker worker;
  FamilyRegistry families;
  QStringList messages;
  std::unique_ptr<CConfigurationListCtrl> list;
};

TEST_F(DeviceListTest, AddressesSortAsNumbersAndASecondClickReverses) {
  fill({device(1, {10, 0, 0, 10}, "a"), device(2, {9, 255, 255, 255}, "b"), device(3, {10, 0, 0, 9}, "c"),
        device(4, {192, 168, 1, 2}, "d"), device(5, {10, 0, 1, 1}, "e")});
  // Captured before any header click, for comparison after rebuild.
  const QStringList searchOrder = column(kIpColumn);
  list->resize(900, 300);
  list->show();
  // The header click needs the widget on screen.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(list.get()));

  // The IP header section in viewport coordinates; clicking its centre sorts by that column.
  const QRect section(list->header()->sectionViewportPosition(kIpColumn), 0,
                      list->header()->sectionSize(kIpColumn), list->header()->height());
  QTest::mouseClick(list->header()->viewport(), Qt::LeftButton, {}, section.center());
  const QStringList ascending = {"9.255.255.255", "10.0.0.9", "10.0.0.10", "10.0.1.1", "192.168.1.2"};
  EXPECT_EQ(column(kIpColumn), ascending);
  QTest::mouseClick(list->header()->viewport(), Qt::LeftButton, {}, section.center());
  QStringList descending = ascending;
  std::reverse(descending.begin(), descending.end());
  EXPECT_EQ(column(kIpColumn), descending);
  EXPECT_EQ(column(kNumberColumn), (QStringList{"4", "5", "1", "3", "2"})) << "No. keeps the search's numbers";

  // rebuild drops the sort indicator (-1) and returns to table order.
  list->rebuild();  // as after a search: the search's order again
  EXPECT_EQ(column(kIpColumn), searchOrder);
  EXPECT_EQ(list->header()->sortIndicatorSection(), -1);
}

TEST_F(DeviceListTest, UniversesSortByNumberNotByText) {
  // Universe texts " 17 ( ... )", " 3 ( ... )", " 256 ( ... )": as text 17 < 256 < 3.
  fill({device(1, {10, 0, 0, 1}, "a", 0x10), device(2, {10, 0, 0, 2}, "b", 0x02), device(3, {10, 0, 0, 3}, "c", 0xFF)});
  // Sub-Uni 0x10, 0x02 and 0xFF give universes 17, 3 and 256; sorted as numbers that is 3, 17,
  // 256, so b, a, c.
  list->sortBy(kUniverseColumn, Qt::AscendingOrder);
  EXPECT_EQ(column(kNameColumn), (QStringList{"b", "a", "c"}));
}

TEST_F(DeviceListTest, TheFilterNarrowsByEachFieldAndAnEmptyOneShowsAll) {
  fill({device(0x3B, {192, 168, 1, 2}, "alpha"), device(0x3C, {10, 0, 0, 3}, "Beta", 0, 0, 0x12345678),
        device(0x4D, {10, 0, 0, 30}, "gamma")});
  const struct {
    const char* text;
    QStringList names;
  } cases[] = {
      {"beta", {"Beta"}},                   // name, case ignored
      {"20:4d", {"gamma"}},                 // part of a MAC
      {"10.0.0.3", {"Beta", "gamma"}},      // part of an address
      {"pavo-dmx8", {"alpha", "gamma"}},    // model
      {"12345678", {"Beta"}},               // type code of an unknown model
      {"stage", {"alpha", "Beta", "gamma"}},  // description
      {"  alpha ", {"alpha"}},              // spaces around are not part of it
      {"nothing like it", {}},
      {"", {"alpha", "Beta", "gamma"}},
  };
  for (const auto& c : cases) {
    // Labels any failure in the loop with the filter text that produced it.
    SCOPED_TRACE(c.text);
    list->setFilterText(QString::fromUtf8(c.text));
    EXPECT_EQ(column(kNameColumn), c.names);
  }
  list->setFilterText(QStringLiteral("gamma"));
  // selectRow takes a table index: gamma is table row 2 and the only row shown; row 0 is hidden,
  // so selecting it leaves the selection on gamma.
  list->selectRow(2);
  EXPECT_EQ(list->selectedRow(), 2) << "a shown row selects by its table index";
  list->selectRow(0);
  EXPECT_EQ(list->selectedRow(), 2) << "a filtered-out row cannot be selected";
}

TEST_F(DeviceListTest, ConflictsAreMarkedWithAnIconAndATooltipNamingTheOtherDevice) {
  fill({device(1, {192, 168, 1, 5}, "left", 0x10, 4), device(2, {192, 168, 1, 6}, "right", 0x13, 2),
        device(3, {192, 168, 1, 5}, "twin", 0x40, 1), device(4, {172, 16, 0, 1}, "far", 0x50, 1)},
       {{0xC0A80101u, 0xFFFFFF00u}});
  const auto tip = [this](int row, int c) { return shown(row, c).data(Qt::ToolTipRole).toString(); };
  const auto marked = [this](int row, int c) { return !shown(row, c).data(Qt::DecorationRole).isNull(); };

  EXPECT_TRUE(marked(0, kIpColumn));
  EXPECT_TRUE(tip(0, kIpColumn).contains("Same IP address as Pavo-DMX8 twin (00:0A:FF:10:20:03)")) << tip(0, kIpColumn).toStdString();
  EXPECT_TRUE(tip(2, kIpColumn).contains("left"));
  EXPECT_FALSE(marked(1, kIpColumn));

  // left covers universes 17 to 20 (0x10, 4 outputs) and right 20 to 21 (0x13, 2 outputs),
  // overlapping at 20; twin at 65 overlaps neither.
  EXPECT_TRUE(marked(0, kUniverseColumn));
  EXPECT_TRUE(tip(0, kUniverseColumn).contains("Universes overlap with Pavo-DMX8 right (192.168.1.6)"));
  EXPECT_TRUE(tip(1, kUniverseColumn).contains("left"));
  EXPECT_FALSE(marked(2, kUniverseColumn));

  // far conflicts with no row, yet its IP cell is marked because it lies outside the subnet, and
  // the tooltip is that text alone.
  EXPECT_TRUE(marked(3, kIpColumn));
  EXPECT_EQ(tip(3, kIpColumn), DeviceTableModel::notReachableText());
  EXPECT_FALSE(tip(1, kIpColumn).contains(DeviceTableModel::notReachableText()));

  // Every universe cell explains both of its numbers.
  EXPECT_EQ(tip(2, kUniverseColumn), "Universe 65 (counted from 1, as the device list shows it) is Art-Net "
                                     "Port-Address 64 (counted from 0): Net 0, Sub-Net 4, Universe 0, written 00-4-0.");
  // With 4 outputs from Port-Address 16 the range runs from 17 (00-1-0) to 20 (00-1-3).
  EXPECT_TRUE(tip(0, kUniverseColumn).endsWith("\nIts 4 outputs: 17 ( 00-1-0 ) to 20 ( 00-1-3 )."));

  // A row that changes its address loses its mark, and so does its twin.
  table.replace(2, device(3, {192, 168, 1, 7}, "twin", 0x40, 1));
  // Only row 2 is refreshed, yet row 0's mark clears as well, so the refresh also reevaluates the
  // row the old address conflicted with.
  list->refreshRow(2);
  EXPECT_FALSE(marked(0, kIpColumn));
  EXPECT_FALSE(marked(2, kIpColumn));
}

TEST_F(DeviceListTest, CopyGivesTheSelectedRowsAsTabSeparatedText) {
  fill({device(0x3B, {192, 168, 1, 2}, "alpha", 0x23, 4), device(0x3C, {10, 0, 0, 3}, "beta"),
        device(0x3D, {10, 0, 0, 4}, "gamma")});
  list->sortBy(kIpColumn, Qt::AscendingOrder);
  // Selecting every column of shown rows 0 and 2 picks beta and alpha as whole rows.
  const int last = list->model()->columnCount() - 1;  // whole rows, as a click selects them
  list->selectionModel()->select(QItemSelection(shown(0, 0), shown(0, last)), QItemSelectionModel::Select);
  list->selectionModel()->select(QItemSelection(shown(2, 0), shown(2, last)), QItemSelectionModel::Select);
  list->copyAction()->trigger();
  // One line per row in shown order with tab-separated cells: No., model, MAC, IP, name, universe,
  // outputs and description; Sub-Uni 0 shows as " 1 ( 00-0-0 )".
  EXPECT_EQ(QApplication::clipboard()->text(),
            "2\tPavo-DMX8\t00:0A:FF:10:20:3C\t10.0.0.3\tbeta\t 1 ( 00-0-0 )\t0\tstage left\n"
            "1\tPavo-DMX8\t00:0A:FF:10:20:3B\t192.168.1.2\talpha\t 36 ( 00-2-3 )\t4\tstage left\n");
  // The action uses the platform's standard Copy key.
  EXPECT_EQ(list->copyAction()->shortcut(), QKeySequence(QKeySequence::Copy));
}

// What "Address Devices…" plans on: table rows in the order the list shows
// them, after its sort and filter.
TEST_F(DeviceListTest, RowsInListOrderFollowTheSortAndTheFilter) {
  fill({device(0x3B, {192, 168, 1, 2}, "alpha"), device(0x3C, {10, 0, 0, 3}, "beta"),
        device(0x3D, {10, 0, 0, 4}, "gamma")});
  // With true only selected rows are returned, so with no selection the result is empty.
  EXPECT_TRUE(list->rowsInListOrder(true).empty());
  list->sortBy(kIpColumn, Qt::AscendingOrder);
  EXPECT_EQ(list->rowsInListOrder(false), (std::vector<int>{1, 2, 0}));
  list->selectionModel()->select(shown(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  list->selectionModel()->select(shown(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  // Shown rows 0 and 2 are table rows 1 and 0, returned in shown order.
  EXPECT_EQ(list->rowsInListOrder(true), (std::vector<int>{1, 0}));
  list->setFilterText(QStringLiteral("10.0.0"));
  // The filter hides alpha, and false ignores the selection, leaving table rows 1 and 2.
  EXPECT_EQ(list->rowsInListOrder(false), (std::vector<int>{1, 2}));
}

TEST_F(DeviceListTest, ATypeWithoutADialogSaysSoAndOpensNothing) {
  fill({device(1, {10, 0, 0, 1}, "a")});
  list->selectRow(0);
  // A type with no dialog gives one message and sends no request.
  list->openSelectedDevice();
  EXPECT_EQ(messages, QStringList{"This program has no configuration dialog for Pavo-DMX8 devices."});
  EXPECT_EQ(transport.sent, 0);
}

TEST_F(DeviceListTest, QueryRereadsTheRecordAndSaysWhenTheDeviceIsSilent) {
  fill({device(1, {10, 0, 0, 1}, "a")});
  QStringList reports;
  QObject::connect(list.get(), &CConfigurationListCtrl::report, [&](const QString& text) { reports << text; });
  // With no selection the query sends nothing.
  list->queryAction()->trigger();
  EXPECT_EQ(transport.sent, 0) << "nothing without a selection";
  list->selectRow(0);
  list->queryAction()->trigger();
  // The query runs on the worker; its answer comes back to the window.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !reports.empty(); }, 60000));
  EXPECT_GE(transport.sent, 1);
  ASSERT_EQ(reports.size(), 1);
  EXPECT_TRUE(reports[0].contains("did not answer")) << reports[0].toStdString();
  // The failed query leaves the row's existing record, so its name is still "a".
  EXPECT_EQ(list->shownCellText(0, kNameColumn), "a");
}

TEST_F(DeviceListTest, AQueriedRowSaysSoUntilItsAnswerAndTheMarkFollowsTheDevice) {
  fill({device(1, {10, 0, 0, 1}, "a"), device(2, {10, 0, 0, 2}, "b")});
  // Another device's job holds the worker, so the query waits its turn.
  auto held = worker.submit(table.at(0).key(), {"reading its settings", [](JobControl& c) { c.waitResume(); }, {}});
  ASSERT_NE(held, nullptr);
  QStringList reports;
  QObject::connect(list.get(), &CConfigurationListCtrl::report, [&](const QString& text) { reports << text; });
  list->selectRow(1);
  list->queryAction()->trigger();
  const auto lastSeen = [this](int row) { return list->shownCellText(row, kLastSeenColumn); };
  EXPECT_EQ(lastSeen(0), "now");
  // The queued row says "Querying…" in italics; other rows set no font at all.
  EXPECT_EQ(lastSeen(1), "Querying…");
  EXPECT_TRUE(shown(1, kLastSeenColumn).data(Qt::FontRole).value<QFont>().italic());
  EXPECT_TRUE(shown(0, kLastSeenColumn).data(Qt::FontRole).isNull());

  // The mark belongs to the device, not the position: it moves with sorting and again after the
  // table is rebuilt with the entries swapped.
  list->sortBy(kNameColumn, Qt::DescendingOrder);
  EXPECT_EQ(column(kLastSeenColumn), (QStringList{"Querying…", "now"})) << "shown rows moved";
  // A copy of the table taken before clearing it, so the two entries can be appended in reverse
  // order.
  const DeviceTable before = table;
  table.clear();
  table.append(before.at(1));
  table.append(before.at(0));
  list->rebuild();
  EXPECT_EQ(column(kLastSeenColumn), (QStringList{"Querying…", "now"})) << "table entries moved";

  // Releasing the held job lets b's query run; it fails, reports silence and clears the mark, so
  // both rows show "now".
  held->resume();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !reports.empty(); }, 60000));
  EXPECT_TRUE(reports[0].contains("did not answer")) << reports[0].toStdString();
  EXPECT_EQ(column(kLastSeenColumn), (QStringList{"now", "now"})) << "the silence clears the mark";
}

TEST_F(DeviceListTest, ColumnWidthsAreRememberedAndTheLastColumnStretches) {
  fill({device(1, {10, 0, 0, 1}, "a")});
  EXPECT_TRUE(list->header()->stretchLastSection());
  // Widths set on one list carry over to a list created afterwards, while the sort does not.
  list->header()->resizeSection(kNameColumn, 333);
  list->sortBy(kIpColumn, Qt::DescendingOrder);
  CConfigurationListCtrl next(table, transport, worker, families, [](QWidget*, const QString&) {});
  EXPECT_EQ(next.header()->sectionSize(kNameColumn), 333);
  EXPECT_EQ(next.header()->sortIndicatorSection(), -1) << "a new list starts in the search's order";
}

TEST_F(DeviceListTest, AListPaintedWhileASearchRefillsTheTableReadsNothingPastItsEnd) {
  fill({device(1, {10, 0, 0, 1}, "a"), device(2, {10, 0, 0, 1}, "b"), device(3, {10, 0, 0, 3}, "c")});
  // The table now holds one row while the list still shows three until it is rebuilt.
  table.clear();  // the search starts; the list is rebuilt only when it ends
  table.append(device(4, {10, 0, 0, 4}, "d"));
  ASSERT_EQ(list->shownRowCount(), 3);
  for (int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole), int(Qt::DecorationRole)}) {
    // The model answers from the current table: row 0 shows d with no tooltip or icon, and row 2,
    // past the table's end, gives null data for every role.
    EXPECT_EQ(shown(0, kNameColumn).data(role).toString(), role == Qt::DisplayRole ? "d" : "");
    EXPECT_TRUE(shown(2, kIpColumn).data(role).isNull());
  }
  // grab paints the whole widget, asking for data on all three shown rows against the one-row
  // table.
  list->grab();  // paints every row shown
  list->rebuild();
  EXPECT_EQ(column(kNameColumn), QStringList{"d"});
}

// A background search's answers reach a sorted, filtered list with a
// selection: rows are inserted and rewritten in place, nothing is reset.
TEST_F(DeviceListTest, AMergedSearchKeepsTheSortTheFilterAndTheSelection) {
  fill({device(1, {10, 0, 0, 1}, "delta"), device(2, {10, 0, 0, 2}, "alpha"), device(3, {10, 0, 0, 3}, "bravo"),
        device(4, {172, 16, 0, 4}, "zulu")});
  list->sortBy(kNameColumn, Qt::AscendingOrder);
  // The substring "10.0.0" hides zulu at 172.16.0.4.
  list->setFilterText("10.0.0");  // hides zulu
  // Table index 2 is bravo, shown third of alpha, bravo, delta.
  list->selectRow(2);             // bravo
  int resets = 0;
  // Counting resets shows the merge is applied as inserts and data changes rather than a model
  // reset.
  QObject::connect(list->model(), &QAbstractItemModel::modelReset, [&] { ++resets; });

  DeviceTable found(clock);
  found.append(device(3, {10, 0, 0, 3}, "bravo"));
  found.append(device(1, {10, 0, 0, 1}, "aardvark"));  // renamed: sorts first now
  found.append(device(5, {10, 0, 0, 5}, "charlie"));   // new
  found.append(device(6, {172, 16, 0, 6}, "xray"));    // new, filtered out
  // mergeFrom updates the table and returns what changed, which catchUp applies to the shown rows
  // in place.
  list->catchUp(table.mergeFrom(found, 0));

  EXPECT_EQ(resets, 0);
  EXPECT_EQ(column(kNameColumn), (QStringList{"aardvark", "alpha", "bravo", "charlie"}));
  EXPECT_EQ(list->header()->sortIndicatorSection(), kNameColumn);
  EXPECT_EQ(list->selectedRow(), 2) << "bravo stays selected";
  // Four rows shown of six in the table: the four already there plus charlie and xray.
  EXPECT_EQ(list->shownCountText(), "4 of 6");
}

TEST_F(DeviceListTest, TheCountSaysHowManyRowsTheFilterShows) {
  fill({device(1, {10, 0, 0, 1}, "alpha"), device(2, {10, 0, 0, 2}, "beta"), device(3, {10, 0, 0, 3}, "gamma")});
  QStringList said;
  QObject::connect(list.get(), &CConfigurationListCtrl::shownCountChanged, [&] { said << list->shownCountText(); });
  const struct {
    const char* filter;
    const char* count;
  } cases[] = {{"", "3 devices"}, {"beta", "1 of 3"}, {"a", "3 of 3"}, {"nothing", "0 of 3"}, {" ", "3 devices"}};
  for (const auto& c : cases) {
    list->setFilterText(c.filter);
    EXPECT_EQ(list->shownCountText(), c.count) << "filter '" << c.filter << "'";
    ASSERT_FALSE(said.isEmpty());
    EXPECT_EQ(said.back(), c.count) << "said as it changes";
  }
  table.clear();
  list->rebuild();
  EXPECT_EQ(list->shownCountText(), "0 devices");
  // The free function gives the singular form for a single device.
  EXPECT_EQ(shownCountText(1, 1, false), "1 device");
}

TEST_F(DeviceListTest, LastSeenAgesAndAnOfflineRowIsGreyedWithItsTime) {
  fill({device(1, {10, 0, 0, 1}, "a"), device(2, {10, 0, 0, 2}, "b")});
  const auto lastSeen = [this](int row) { return list->shownCellText(row, kLastSeenColumn); };
  EXPECT_EQ(list->model()->headerData(kLastSeenColumn, Qt::Horizontal).toString(), "Last seen");
  EXPECT_EQ(lastSeen(0), "now");
  // 200,000 ms is 3 min 20 s, shown in whole minutes as "3 min".
  clock.set(200'000);
  EXPECT_EQ(lastSeen(0), "3 min");

  DeviceTable found(clock);
  found.append(device(2, {10, 0, 0, 2}, "b"));
  // Only b is found again, so b is seen now; a, last seen at 0 ms, is before 150,000 and is marked
  // offline, keeping its age.
  list->catchUp(table.mergeFrom(found, 0), table.markOfflineBefore(150'000));
  EXPECT_EQ(lastSeen(0), "offline, 3 min");
  EXPECT_EQ(lastSeen(1), "now");
  EXPECT_FALSE(shown(0, kNameColumn).data(Qt::ForegroundRole).isNull()) << "greyed";
  EXPECT_TRUE(shown(1, kNameColumn).data(Qt::ForegroundRole).isNull());

  list->sortBy(kLastSeenColumn, Qt::AscendingOrder);
  // Ascending by last seen puts the smallest age first: b (just seen) before a.
  EXPECT_EQ(column(kNameColumn), (QStringList{"b", "a"})) << "the most recently seen first";

  const struct {
    std::int64_t ageMs;
    const char* text;
  } ages[] = {{-5, "now"},           {4'999, "now"},         {5'000, "5 s"},  {59'999, "59 s"},
              {60'000, "1 min"},     {3'599'999, "59 min"},  {3'600'000, "1 h"}, {86'399'999, "23 h"},
              {86'400'000, "1 d"}};
  for (const auto& a : ages) EXPECT_EQ(lastSeenText(a.ageMs), a.text) << a.ageMs;
}

}  // namespace
}  // namespace tavrik
