// Cutting a file into blocks and building the enciphered upgrade packets.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <algorithm>
#include <span>
#include <vector>

#include "core/crc16.h"
#include "firmware/data_block.h"
#include "firmware/upgrade_packet.h"
#include "firmware_test_data.h"

namespace tavrik {
namespace {

using test::fileBytes;
using test::kTestKey;

// Each case gives a file size and the block lengths it must cut into: full 256-byte blocks, then
// the remainder as one shorter block, so 600 = 256 + 256 + 88. A size that is a whole number of
// blocks, such as 512, gets no empty trailing block, and a size of 0 gives no blocks at all.
TEST(DataBlocks, FileIsCutIntoFullBlocksAndOneShorterLast) {
  const struct {
    std::size_t size;
    std::vector<std::uint32_t> lengths;
  } cases[] = {
      {600, {256, 256, 88}},
      {512, {256, 256}},  // no empty third block
      {256, {256}},
      {1, {1}},
      {0, {}},
  };
  for (const auto& c : cases) {
    const std::vector<std::uint8_t> bytes = fileBytes(c.size);
    const FileBlocks blocks(bytes);
    std::vector<std::uint32_t> lengths;
    for (std::size_t n = 0; n < blocks.size(); ++n) lengths.push_back(blocks[n].length);
    EXPECT_EQ(lengths, c.lengths) << c.size << " bytes";
    for (std::size_t n = 0; n < blocks.size(); ++n) {
      const DataBlock block = blocks[n];
      // Block n must hold exactly its length of file bytes, starting at offset 256 * n. The cast
      // keeps the iterator offset in a signed type.
      EXPECT_TRUE(std::equal(block.data.begin(), block.data.begin() + block.length,
                             bytes.begin() + static_cast<std::ptrdiff_t>(256 * n)))
          << "block " << n << " of " << c.size;
      // The rest of the block's fixed buffer, past its length, must be zero, because the packet
      // carries the whole buffer as its data.
      EXPECT_TRUE(std::all_of(block.data.begin() + block.length, block.data.end(), [](auto b) { return b == 0; }))
          << "past block " << n << " of " << c.size;
    }
  }
}

TEST(DataBlocks, LoadingAFileReportsEveryFailure) {
  const test::TempFolder folder;
#ifndef _WIN32
  // On POSIX a named pipe is made in the temporary folder, so that loading must be shown to refuse
  // it as NotAFile rather than open it.
  const auto fifo = folder.path() / "fifo.bin";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const test::HangGuard guard;
#endif
  // The cases cover the largest accepted file, one byte past it, an empty file, a missing path, a
  // folder (refused like a missing file) and, on POSIX, a pipe and a device.
  const struct {
    std::filesystem::path path;
    ImageStatus status;
    std::size_t blocks;
  } cases[] = {
      {folder.write("600.bin", fileBytes(600)), ImageStatus::Ok, 3},
      {folder.write("16MiB.bin", fileBytes(kMaxBlocks * 256)), ImageStatus::Ok, kMaxBlocks},
      {folder.write("16MiB+1.bin", fileBytes(kMaxBlocks * 256 + 1)), ImageStatus::TooLarge, 0},
      {folder.write("empty.bin", {}), ImageStatus::Empty, 0},
      {folder.path() / "missing.bin", ImageStatus::CannotOpen, 0},
      {folder.path(), ImageStatus::CannotOpen, 0},
#ifndef _WIN32
      {fifo, ImageStatus::NotAFile, 0},  // not opened: it would block until a writer came
      {"/dev/zero", ImageStatus::NotAFile, 0},  // not read: it never ends
#endif
  };
  for (const auto& c : cases) {
    FirmwareImage image;
    // The size starts at 99, so the check below shows that every load overwrites it and none
    // leaves it as it was.
    image.fileSize = 99;
    EXPECT_EQ(loadFirmwareImage(c.path, &image), c.status) << c.path;
    EXPECT_EQ(image.blocks.size(), c.blocks) << c.path;
    // On success the image's size must equal the size on disk. On any refusal it must be 0, with
    // no blocks.
    EXPECT_EQ(image.fileSize, c.blocks == 0 ? 0u : std::filesystem::file_size(c.path)) << c.path;
  }
}

// The CannotOpen and ReadError texts are pinned character for character, including the capital and
// the trailing space. Empty and TooLarge need only contain their key words, and Ok has no text.
TEST(DataBlocks, RefusalsNameTheTroubleAndTheOriginalTextsStay) {
  EXPECT_STREQ(imageStatusText(ImageStatus::CannotOpen), "Can't Open file ");
  EXPECT_STREQ(imageStatusText(ImageStatus::ReadError), "Error: read file");
  EXPECT_NE(std::string(imageStatusText(ImageStatus::Empty)).find("empty"), std::string::npos);
  EXPECT_NE(std::string(imageStatusText(ImageStatus::TooLarge)).find("65536 blocks"), std::string::npos);
  EXPECT_STREQ(imageStatusText(ImageStatus::Ok), "");
}

// Cuts the file afresh and returns block n by value, so a test can alter the block without
// touching the file.
DataBlock blockOf(const std::vector<std::uint8_t>& file, std::size_t n) {
  return FileBlocks(file)[n];
}

TEST(UpgradePackets, LastBlockOfA600ByteFileMatchesTheGoldenPacket) {
  // Key 01..10, file of 600 bytes, block 2 of 88 bytes (file bytes 512..599).
  const UpgradePacket expected = {
      0x99, 0xC7, 0xCC, 0x9A,  // type 3, little-endian, enciphered
      0x38, 0x9F, 0x1E, 0xF7,  // file size 600 = 0x258, little-endian, enciphered
      0xB0, 0x93,              // block index 2, enciphered
      0x70, 0x99,              // block length 88, enciphered
      // data: the block's 88 bytes, then 168 zeros, enciphered from the start of the keystream
      0x9F, 0xCB, 0xDF, 0x80, 0x41, 0xB5, 0x31, 0xC1, 0x8F, 0xD7, 0x63, 0xCB, 0x94, 0x84, 0x7C, 0xF9,
      0x27, 0x34, 0x47, 0x1F, 0x01, 0x8C, 0x8D, 0xCC, 0xC3, 0x3E, 0x3F, 0x33, 0xD4, 0xCA, 0x49, 0xC2,
      0xEE, 0x71, 0x10, 0x1E, 0x54, 0x29, 0xAF, 0xA9, 0x46, 0xBE, 0x4B, 0x49, 0xCF, 0x74, 0x8B, 0xBB,
      0xE0, 0x48, 0xDF, 0x5E, 0xCD, 0x5A, 0x73, 0x08, 0x02, 0xA7, 0x2A, 0x28, 0x7C, 0xC7, 0x8A, 0xC0,
      0xC3, 0x46, 0x3F, 0xA0, 0x8E, 0x3C, 0x8D, 0x7E, 0xF8, 0x34, 0x6A, 0xFB, 0x33, 0x56, 0xF1, 0x28,
      0xEF, 0xDC, 0xBA, 0x46, 0xDF, 0x0A, 0xC1, 0xBE,
      // past the 88 bytes: the keystream itself, since the plain bytes are zero
      0x8C, 0xB5, 0xFA, 0x15, 0x00, 0x32, 0xCC, 0x24, 0x26, 0xED, 0x59, 0x64, 0xB9, 0xA2, 0x35, 0x03,
      0x62, 0xAF, 0x9B, 0xD8, 0x82, 0x1D, 0xA3, 0x4E, 0x7D, 0x06, 0x06, 0xB8, 0xFC, 0xBB, 0x0F, 0xAE,
      0x0D, 0x29, 0xFB, 0x49, 0x1C, 0x24, 0xA7, 0x62, 0xFA, 0x7C, 0x0F, 0x66, 0x32, 0xAF, 0x14, 0xD6,
      0xE4, 0x6F, 0x64, 0x6A, 0x67, 0x2B, 0xE8, 0x76, 0x6A, 0x4B, 0xF4, 0x3B, 0xB2, 0x93, 0xC5, 0x67,
      0x3B, 0xB1, 0x28, 0xD1, 0xCB, 0xA6, 0x4A, 0x51, 0xB8, 0x1F, 0x96, 0x35, 0xC2, 0xCC, 0x56, 0x9B,
      0x11, 0x36, 0x5F, 0xC6, 0x9E, 0xBA, 0x10, 0xA8, 0x1C, 0x4A, 0x58, 0x53, 0x19, 0x2D, 0x13, 0x89,
      0x14, 0xF1, 0xBF, 0xD7, 0x65, 0xC4, 0x68, 0x67, 0x50, 0x13, 0x95, 0xD2, 0xE7, 0xF4, 0xEE, 0x56,
      0x97, 0x7F, 0x99, 0x12, 0xDB, 0x95, 0x32, 0xE8, 0x30, 0xB6, 0xB6, 0x0E, 0xEE, 0x4B, 0x19, 0xDC,
      0x92, 0x1E, 0xCE, 0x4F, 0x8E, 0xF9, 0xE8, 0xAF, 0xE8, 0x9F, 0x11, 0xC7, 0x9D, 0x72, 0x06, 0x52,
      0x11, 0x48, 0x8C, 0x12, 0x69, 0x84, 0x78, 0x42, 0x06, 0x59, 0x02, 0xE4, 0xB6, 0x20, 0xF6, 0xCC,
      0x36, 0xC8, 0x58, 0x9F, 0x66, 0x43, 0x2F, 0x2B,
      0xC4, 0xD7,  // check word over bytes 0..267, high byte first
      0x00, 0x00,  // zero
  };
  // Block 2 of the 600-byte file under the scheduled test key must match every byte of the
  // expected packet. The assertion stops at the first byte that differs and reports its offset.
  const auto packet = buildUpgradePacket(scheduleKey(kTestKey), 600, 2, blockOf(fileBytes(600), 2));
  ASSERT_TRUE(packet);
  for (std::size_t k = 0; k < expected.size(); ++k) ASSERT_EQ((*packet)[k], expected[k]) << "byte " << k;
}

// Check words of whole packets, full and short blocks, first, middle and last
// blocks of small and large files, as the devices have always been sent them:
// the word covers every enciphered byte, so any change to the packet or to
// the check word's arithmetic shows here.
TEST(UpgradePackets, CheckWordsOfAFewFilesStayAsSent) {
  // Each case gives a file size, a block index and the two check-word bytes expected at offsets
  // 268 and 269. 65536 bytes make 256 blocks, so index 255 is the last. 70000 bytes make 274
  // blocks, the last holding 70000 - 273 * 256 = 112 bytes. 1048576 bytes make 4096 blocks, so
  // index 4095 is the last.
  const struct {
    std::size_t fileSize;
    std::size_t index;
    std::uint8_t high;
    std::uint8_t low;
  } cases[] = {
      {1, 0, 0xD0, 0x3D},         {255, 0, 0x53, 0x81},        {600, 0, 0xE1, 0xBA},
      {600, 1, 0xB8, 0x1E},       {600, 2, 0xC4, 0xD7},        {65536, 0, 0x99, 0xCA},
      {65536, 255, 0x38, 0x3E},   {70000, 273, 0xAD, 0x74},    {1048576, 1000, 0xBE, 0x93},
      {1048576, 4095, 0x7D, 0x93},
  };
  // One scheduled state, held const, builds every case.
  const CipherState cipher = scheduleKey(kTestKey);
  for (const auto& c : cases) {
    const auto packet = buildUpgradePacket(cipher, static_cast<std::uint32_t>(c.fileSize), c.index,
                                           blockOf(fileBytes(c.fileSize), c.index));
    ASSERT_TRUE(packet);
    EXPECT_EQ((*packet)[268], c.high) << "block " << c.index << " of " << c.fileSize;
    EXPECT_EQ((*packet)[269], c.low) << "block " << c.index << " of " << c.fileSize;
  }
}

TEST(UpgradePackets, CheckWordCoversTheEncipheredBytesAndSitsHighByteFirst) {
  const auto packet = buildUpgradePacket(scheduleKey(kTestKey), 512, 1, blockOf(fileBytes(512), 1));
  ASSERT_TRUE(packet);
  // The check word is CRC-16/Modbus over bytes 0..267, as enciphered: the 12 header bytes and the
  // 256 data bytes. It sits high byte first at 268 and 269, and two zero bytes end the 272-byte
  // packet.
  const std::uint16_t crc = crc16Modbus(std::span(*packet).first(268));
  EXPECT_EQ((*packet)[268], crc >> 8);
  EXPECT_EQ((*packet)[269], crc & 0xFF);
  EXPECT_EQ((*packet)[270], 0);
  EXPECT_EQ((*packet)[271], 0);
}

// The first 12 bytes are the header: type, file size, block index and length. Changing one data
// byte must change the packet but not the header, while another index or another file size must
// change the header.
TEST(UpgradePackets, EqualIndexLengthAndSizeGiveEqualEncipheredHeaders) {
  const CipherState cipher = scheduleKey(kTestKey);
  DataBlock a = blockOf(fileBytes(600), 0);
  DataBlock b = a;
  // XOR with 0xFF is certain to change the byte, and it leaves the length alone.
  b.data[5] ^= 0xFF;  // other content, same length
  const auto pa = buildUpgradePacket(cipher, 600, 0, a);
  const auto pb = buildUpgradePacket(cipher, 600, 0, b);
  const auto otherIndex = buildUpgradePacket(cipher, 600, 1, a);
  const auto otherSize = buildUpgradePacket(cipher, 601, 0, a);
  ASSERT_TRUE(pa && pb && otherIndex && otherSize);
  const auto header = [](const UpgradePacket& p) { return std::vector<std::uint8_t>(p.begin(), p.begin() + 12); };
  EXPECT_EQ(header(*pa), header(*pb));
  EXPECT_NE(*pa, *pb);
  EXPECT_NE(header(*pa), header(*otherIndex));
  EXPECT_NE(header(*pa), header(*otherSize));
}

// 0xFFFF is the largest index the 2-byte field can hold, and it is accepted. 0x10000 is refused.
// Lengths 0 and 257 lie outside 1..256, so both are refused.
TEST(UpgradePackets, BlockIndexBeyond16BitsAndBadLengthsAreRefused) {
  const CipherState cipher = scheduleKey(kTestKey);
  DataBlock block = blockOf(fileBytes(300), 0);
  EXPECT_TRUE(buildUpgradePacket(cipher, 300, 0xFFFF, block));
  EXPECT_FALSE(buildUpgradePacket(cipher, 300, 0x10000, block));  // would wrap to block 0
  for (std::uint32_t length : {0u, 257u}) {
    block.length = length;
    EXPECT_FALSE(buildUpgradePacket(cipher, 300, 0, block)) << "length " << length;
  }
}

TEST(UpgradePackets, DataPastAShortBlockIsZeroWhateverTheBlockHeldBefore) {
  DataBlock block = blockOf(fileBytes(600), 2);
  // The padding is filled with 0xEE to stand for bytes left from earlier use. The builder must
  // write zeros there whatever the buffer held.
  std::fill(block.data.begin() + block.length, block.data.end(), 0xEE);  // stale bytes
  const CipherState cipher = scheduleKey(kTestKey);
  auto packet = buildUpgradePacket(cipher, 600, 2, block);
  ASSERT_TRUE(packet);
  // The data region is enciphered again from a copy of the same state, and the checks below rely
  // on that giving back the plain bytes. The copy leaves the shared state as it was.
  CipherState fresh = cipher;
  encipher(fresh, std::span(*packet).subspan(12, 256));
  // Plain bytes 100..267, past the 88 the block holds, must be zero. Bytes 12..99 must be the
  // block's own data.
  EXPECT_TRUE(std::all_of(packet->begin() + 12 + 88, packet->begin() + 268, [](std::uint8_t b) { return b == 0; }));
  EXPECT_TRUE(std::equal(packet->begin() + 12, packet->begin() + 100, block.data.begin()));
}

}  // namespace
}  // namespace tavrik
