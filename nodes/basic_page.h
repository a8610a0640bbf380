#pragma once
// The "Basic Settings" page model of the DMX node dialogs: it edits the
// network block. Four page classes share the controls and differ only in
// which are visible; they are rows of data here.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include <optional>

#include "core/ipv4.h"
#include "settings/choice_list.h"
#include "settings/field_issue.h"
#include "settings/ipv4_field.h"
#include "nodes/network_block.h"

namespace tavrik {

enum class BasicPageVariant {
  Pavo8, Pavo4, Pavo1EM, Pavo1RdmEM,
  Brisa,          // the RDM page with its "RDM Enable:" list shown
  StripMirrored,  // the strip page of the two-interface Gannet8-Strip
  StripSingle,    // the strip page of the one-interface strip controllers
};

// What the candidate carries at the NodeB bytes (60..83).
enum class NodeBWrite {
  Fields,       // static from the NodeB fields, current as read
  MirrorNodeA,  // the NodeA static addresses again, current from NodeA's as read
  Zeroed,       // all 24 bytes zero: the device has one interface
};

struct BasicPageLayout {
  BasicPageVariant variant;
  std::string_view className;  // "CPavo8BasicSettingDlg"
  bool twoNodes;               // NodeB group shown and tied to the IP type
  bool rdmPage;                // has the RDM list; byte 34 comes from it
  bool dmxHoldVisible;
  bool displayHoldVisible;
  bool rdmVisible = false;
  NodeBWrite nodeB = NodeBWrite::Fields;
  bool stripGroup = false;  // carries the strip layout group (nodes/strip_layout.h)
};

const BasicPageLayout& basicPageLayout(BasicPageVariant variant);

enum class NodeId { A, B };
enum class AddressField { Address, Mask, Gateway };

// One node's "Local IP:", "Subnet Mask:" and "Gateway:" fields, as typed;
// refusals name them "NodeA Local IP", "NodeB Gateway", ...
struct AddressGroup {
  explicit AddressGroup(const std::string& node);
  std::array<Ipv4Field, 3> fields;  // indexed by AddressField
  bool enabled = false;
};

class BasicPageModel {
 public:
  // Page creation: lists filled, "2.x.x.x(Auto)" selected, hold lists
  // without a selection, then UpdateIpTypeControls.
  explicit BasicPageModel(BasicPageVariant variant);

  const BasicPageLayout& layout() const { return layout_; }

  static ChoiceList ipTypeList();
  ChoiceList dmxHoldList() const;  // last entry "off", "Off" on the RDM page
  static ChoiceList displayHoldList();
  ChoiceList rdmList() const;      // empty except on the RDM page

  // Control values; selections are list positions or -1.
  const std::string& deviceName() const { return deviceName_; }
  int dmxHold() const { return dmxHold_; }
  int displayHold() const { return displayHold_; }
  int rdm() const { return rdm_; }
  int ipType() const { return ipType_; }
  const AddressGroup& node(NodeId id) const;
  const NetworkBlock& pageCopy() const { return copy_; }

  // User edits. Selections outside their list become -1.
  void setDeviceName(std::string text) { deviceName_ = std::move(text); }
  void setDmxHold(int index);
  void setDisplayHold(int index);
  void setRdm(int index);
  // A complete address put into a field.
  void setAddress(NodeId id, AddressField field, const Ipv4& value);
  // What the user typed into a field, complete or not.
  void typeAddress(NodeId id, AddressField field, std::string text);
  // The IP type selection changed: runs UpdateIpTypeControls.
  void onIpTypeChanged(int index);

  // Shows a block read from the device and keeps it as the page's copy,
  // which later IP type changes take their addresses from.
  void showBlock(const NetworkBlock& block);

  // Enables and loads the address fields for the selected IP type.
  void UpdateIpTypeControls();

  // The first enabled address field that holds no complete address, or
  // nullopt: the candidate is not to be written while one does.
  std::optional<FieldIssue> validate() const;

  // The candidate block: built from zeros and this page; bytes the page
  // does not let the user see or edit come from lastRead: the current
  // addresses, byte 34 off the RDM page, a list byte while its list shows
  // no selection, and a node's static addresses while its fields are
  // disabled. Sealed with its check word.
  NetworkBlock buildCandidate(const NetworkBlock& lastRead) const;

 private:
  AddressGroup& mutableNode(NodeId id);
  void loadAddresses(AddressGroup& group, std::size_t offset);
  void writeNodeB(NetworkBlock& block, const NetworkBlock& lastRead) const;

  const BasicPageLayout& layout_;
  std::string deviceName_;
  int dmxHold_ = -1;
  int displayHold_ = -1;
  int rdm_ = -1;
  int ipType_ = 0;
  AddressGroup nodeA_{"NodeA"};
  AddressGroup nodeB_{"NodeB"};
  NetworkBlock copy_{};
};

}  // namespace tavrik
