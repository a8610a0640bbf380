#pragma once
// Misbehaviours a simulated device can be told to show, so that the
// workbench's handling of silent, late and malformed answers can be tried.
namespace tavrik::sim {

struct DeviceFaults {
  bool silent = false;          // answers nothing at all
  int delayMs = 0;              // every answer goes this much later
  bool wrongLength = false;     // every answer carries one extra byte
  bool wrongCode = false;       // every answer's byte 0 lacks bit 7
  bool writeStatus1 = false;    // writes are refused (status 1, nothing stored)
  bool applyStatus1 = false;    // OP_APPLY is refused (status 1); writes are still stored
  bool everyInterface = false;  // every answer is sent twice, as from two interfaces

  bool operator==(const DeviceFaults&) const = default;
};

}  // namespace tavrik::sim
