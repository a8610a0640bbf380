// What the dialogs tell the user after an operation: the status line after
// Apply, Confirm and Default, the question before Default and the
// information pane's line when the dialog closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/outcome_text.h"

namespace tavrik {
namespace {

// Outcomes are added in the order given, which is the order the lines list the blocks.
OperationReport reportOf(std::vector<std::pair<BlockId, Outcome>> outcomes) {
  OperationReport report;
  for (const auto& [block, outcome] : outcomes) report.add(block, outcome);
  return report;
}

TEST(OutcomeText, TheStatusLineSaysWhatWasWrittenAndWhatFailed) {
  using B = BlockId;
  using O = Outcome;
  OperationReport refusedPage = reportOf({{B::Network, O::NotRead}});
  // The Invalid outcome carries the field issue, whose label and problem appear in parentheses;
  // any invalid page makes the line end with nothing written.
  refusedPage.outcomes.push_back({B::Ports2, O::Invalid, FieldIssue{0, PortField::FrameRate, "", "DMX 5 Frame Rate",
                                                                     "41 is not between 0 and 40"}, 2});
  struct Case {
    const char* what;
    OperationReport report;
    std::string line;
  };
  // Failures come first after the operation name, then the written blocks; Apply is never listed
  // as written, and an Apply-only success reads as the apply sent again.
  const Case cases[] = {
      {"no edit", {}, "Nothing changed"},
      {"two blocks and the apply",
       reportOf({{B::Network, O::Ok}, {B::Ports1, O::Ok}, {B::Apply, O::Ok}}),
       "Written: network, ports1"},
      {"a server's blocks, no apply", reportOf({{B::SerialPort, O::Ok}, {B::OperationMode, O::Ok}}),
       "Written: serial port, operation mode"},
      {"only the apply that failed before", reportOf({{B::Apply, O::Ok}}), "Nothing changed; apply sent again"},
      {"a block written, the apply refused", reportOf({{B::Network, O::Ok}, {B::Apply, O::Refused}}),
       "Apply: apply: refused; written: network"},
      {"one refused, one written",
       reportOf({{B::Network, O::Refused}, {B::Ports1, O::Ok}, {B::Apply, O::NoAnswer}}),
       "Apply: network: refused; apply: no answer; written: ports1"},
      {"nothing written: a block unread", reportOf({{B::Network, O::NotRead}}), "Apply: network: not read"},
      {"a page refused", refusedPage,
       "Apply: network: not read; ports2: invalid (DMX 5 Frame Rate: 41 is not between 0 and 40); nothing written"},
      {"no device", reportOf({{B::Device, O::NoDevice}}), "Apply: device: no device"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The first argument only prefixes lines that report a failure; a clean report gets no prefix.
    EXPECT_EQ(writeOutcomeLine("Apply", c.report), c.line);
  }
}

TEST(OutcomeText, ReadingAndDefaultNameOnlyWhatWentWrongBesidesTheRestore) {
  using B = BlockId;
  using O = Outcome;
  // failureLine is empty when every outcome is Ok, so a clean read shows nothing.
  EXPECT_EQ(failureLine("Reading", reportOf({{B::Info, O::Ok}, {B::Network, O::Ok}})), "");
  EXPECT_EQ(failureLine("Reading", reportOf({{B::Info, O::Ok}, {B::Network, O::Unexpected}})),
            "Reading: network: unexpected reply");

  const OperationReport restored = reportOf({{B::RestoreDefaults, O::Ok}});
  // The line names the restore first, then appends any read-back failure prefixed with a lowercase
  // "reading".
  EXPECT_EQ((RestoreOutcome{restored, reportOf({{B::Info, O::Ok}, {B::Network, O::Ok}})}.line()),
            "Default: factory settings restored");
  EXPECT_EQ((RestoreOutcome{restored, reportOf({{B::Info, O::Ok}, {B::Network, O::NoAnswer}})}.line()),
            "Default: factory settings restored; reading: network: no answer");
  // When the restore itself fails, the read-back report is empty and only the restore failure is
  // named.
  EXPECT_EQ((RestoreOutcome{reportOf({{B::RestoreDefaults, O::NoAnswer}}), {}}.line()),
            "Default: restore defaults: no answer");
}

TEST(OutcomeText, ThePaneListsEveryBlockWrittenOnceAndTheRestoreInItsPlace) {
  using B = BlockId;
  using O = Outcome;
  DialogOutcome outcome;
  // With nothing recorded, the pane puts "nothing written" after the device label.
  EXPECT_EQ(outcome.paneText("Pavo-DMX8 Stage (10.0.0.9)"), "Pavo-DMX8 Stage (10.0.0.9): nothing written.\n");

  outcome.record(reportOf({{B::Network, O::Ok}, {B::Ports1, O::Refused}, {B::Apply, O::Ok}}));
  // An empty report adds nothing to the pane.
  outcome.record({});  // an Apply without an edit
  outcome.record(reportOf({{B::Ports1, O::Ok}, {B::Network, O::Ok}, {B::Apply, O::Ok}}));
  outcome.record(reportOf({{B::RestoreDefaults, O::NoAnswer}}));
  // Blocks are collected across records in first-written order, each once: ports1, refused in the
  // first record, counts when the third writes it; Apply and the failed restore are left out.
  EXPECT_EQ(outcome.paneText("d"), "d: written network, ports1.\n");

  outcome.record(reportOf({{B::RestoreDefaults, O::Ok}}));
  outcome.record(reportOf({{B::Ports2, O::Ok}}));
  // A successful restore splits the list: the blocks written before it, then the restore, then a
  // new written segment for later blocks.
  EXPECT_EQ(outcome.paneText("d"), "d: written network, ports1; factory settings restored; written ports2.\n");
}

TEST(OutcomeText, DefaultNamesTheDeviceItWipes) {
  SummaryInfo info;
  // These first four bytes are the type code that picks the model name in the question.
  const std::uint8_t head[] = {0x08, 0x00, 0x00, 0x90};  // Pavo-DMX8, little-endian
  std::copy(std::begin(head), std::end(head), info.bytes.begin());
  const std::uint8_t ip[] = {192, 168, 1, 20};
  std::copy(std::begin(ip), std::end(ip), info.bytes.begin() + record::kIp);
  EXPECT_EQ(restoreQuestion(info),
            "Restore the factory settings of Pavo-DMX8 (192.168.1.20)? All its settings will be lost.");
  const char name[] = "Stage left";
  // A non-empty name at record::kName goes between the model name and the address; the copy
  // includes the terminating NUL.
  std::copy(std::begin(name), std::end(name), info.bytes.begin() + record::kName);
  EXPECT_EQ(restoreQuestion(info),
            "Restore the factory settings of Pavo-DMX8 Stage left (192.168.1.20)? All its settings will be lost.");
}

}  // namespace
}  // namespace tavrik
