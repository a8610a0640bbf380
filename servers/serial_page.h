#pragma once
// The serial port page ("串口设置"): baud rate, data bits, stop bits and
// parity, mapped to the ServerSerialBlock.
#include "settings/choice_list.h"
#include "servers/server_blocks.h"

namespace tavrik {

class SerialPageModel {
 public:
  static ChoiceList baudRateList();  // "110" .. "230400"
  static ChoiceList dataBitsList();  // "5" .. "8"
  static ChoiceList stopBitsList();  // "1", "2"
  static ChoiceList parityList();    // "NONE", "ODD", "EVEN", "MARK", "SPACE"

  // Selections: list positions, -1 for none.
  int baudRate() const { return baudRate_; }
  int dataBits() const { return dataBits_; }
  int stopBits() const { return stopBits_; }
  int parity() const { return parity_; }

  void setBaudRate(int index) { baudRate_ = clampSelection(baudRateList(), index); }
  void setDataBits(int index) { dataBits_ = clampSelection(dataBitsList(), index); }
  void setStopBits(int index) { stopBits_ = clampSelection(stopBitsList(), index); }
  void setParity(int index) { parity_ = clampSelection(parityList(), index); }

  // The baud rate code is the list position plus 2; a code the list does
  // not hold (0, 1, above 17) shows no selection, as does any other field
  // outside its list.
  void fill(const ServerSerialBlock& block);
  // The four codes of the current choices; a field without a selection
  // goes back as read.
  ServerSerialBlock build(const ServerSerialBlock& asRead) const;

 private:
  int baudRate_ = -1;
  int dataBits_ = -1;
  int stopBits_ = -1;
  int parity_ = -1;
};

}  // namespace tavrik
