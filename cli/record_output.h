#pragma once
// Device records as the CLI prints them: the device list's eight columns as
// an aligned text table, or a JSON array with one object per record.
#include <ostream>
#include <vector>

#include "core/summary_info.h"

namespace tavrik::cli {

// Header row and one row per record (No. counts from 1), columns padded to
// their widest cell and separated by two blanks.
void printRecordTable(std::ostream& out, const std::vector<SummaryInfo>& records);

// One JSON array: no, type ("0x90000008"), model ("" when unknown), mac,
// ip, name, universe (its text form), uni_count, description, key.
void printRecordJson(std::ostream& out, const std::vector<SummaryInfo>& records);

}  // namespace tavrik::cli
