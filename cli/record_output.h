#pragma once
// Device records as the CLI prints them: the device list's eight columns as
// an aligned text table, or a JSON array with one object per record.
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/summary_info.h"

namespace tavrik::cli {

// Header row and one row per record (No. counts from 1), columns padded to
// their widest cell and separated by two blanks. Names and descriptions
// show control characters escaped (\n, \x1B), so a row is one line.
void printRecordTable(std::ostream& out, const std::vector<SummaryInfo>& records);

// One JSON array: no, type ("0x90000008"), model ("" when unknown), mac,
// ip, name, universe ({"number": 292, "net": 1, "subnet": 2, "universe": 3,
// "text": "292 ( 01-2-3 )"}: the number counted from 1, the Art-Net triple
// from 0), uni_count, description, key. Names
// and descriptions are their bytes read as Latin-1.
void printRecordJson(std::ostream& out, const std::vector<SummaryInfo>& records);

// text (UTF-8) as a JSON string value appended to out, quoted and escaped
// byte for byte as nlohmann::json's dump() writes it, so that records
// written piece by piece read as the rest of the CLI's JSON: \" \\ \b \f \n
// \r \t, \u00xx for the other control characters, everything else as is.
void appendJsonString(std::string& out, std::string_view text);

// A type code as the CLI prints it: "0x90000008".
std::string typeText(std::uint32_t typeCode);

}  // namespace tavrik::cli
