#include "core/crc16_fold.h"

#if defined(__x86_64__)
#include <cpuid.h>
#include <immintrin.h>
#endif

#include <cstring>

namespace tavrik {

#if defined(__x86_64__)

namespace {

// x^n modulo the check word's polynomial x^16 + x^15 + x^2 + 1, with bit d
// the coefficient of x^d.
constexpr std::uint32_t powerRemainder(int n) {
  std::uint32_t r = 1;
  for (int i = 0; i < n; ++i) {
    r <<= 1;
    if (r & 0x10000) r ^= 0x18005;
  }
  return r;
}

// A remainder in the order the bytes are taken in (first bit of a byte
// highest), placed for a 64-bit carry-less product: x^d at bit 63 - d.
constexpr long long reflected(std::uint32_t remainder) {
  std::uint64_t out = 0;
  for (int d = 0; d < 16; ++d)
    if ((remainder >> d) & 1) out |= std::uint64_t{1} << (63 - d);
  return static_cast<long long>(out);
}

// Moving 16 folded bytes up by bits: their first eight by x^(bits + 64),
// their last eight by x^bits, as the low and high halves of one register.
// A product of two reflected 64-bit halves comes out one power short, so
// each constant carries one power less.
constexpr std::array<long long, 2> moveBy(int bits) {
  return {reflected(powerRemainder(bits + 63)), reflected(powerRemainder(bits - 1))};
}

// Four lanes fold every fourth step side by side, so that a step need not
// wait for the multiplications of the one before.
constexpr std::size_t kLanes = 4;
constexpr auto kOneStep = moveBy(128);
constexpr auto kLaneStep = moveBy(128 * kLanes);

__m128i load(const std::uint8_t* bytes) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
}

// folded moved up by distance and joined to next.
__attribute__((target("sse2,pclmul"))) __m128i foldInto(__m128i folded, const std::array<long long, 2>& distance,
                                                         __m128i next) {
  const __m128i constants = _mm_set_epi64x(distance[1], distance[0]);
  const __m128i first = _mm_clmulepi64_si128(folded, constants, 0x00);
  const __m128i second = _mm_clmulepi64_si128(folded, constants, 0x11);
  return _mm_xor_si128(_mm_xor_si128(first, second), next);
}

__attribute__((target("sse2,pclmul"))) FoldedBytes fold(std::uint16_t crc, std::span<const std::uint8_t> data) {
  // A length that is no whole number of steps starts with a short step,
  // padded in front with zeros, which leave a word taken from 0 as it was.
  const std::size_t pad = (kFoldStep - data.size() % kFoldStep) % kFoldStep;
  const std::size_t taken = 2 * kFoldStep - pad;
  std::array<std::uint8_t, 2 * kFoldStep> start{};
  std::memcpy(start.data() + pad, data.data(), taken);
  // The word so far enters as the first two bytes, taken from 0.
  start[pad] ^= static_cast<std::uint8_t>(crc);
  start[pad + 1] ^= static_cast<std::uint8_t>(crc >> 8);
  // Step n is at start for n < 2, in data from then on.
  const std::uint8_t* const rest = data.data() + taken - 2 * kFoldStep;
  const std::size_t steps = (pad + data.size()) / kFoldStep;
  __m128i folded = load(start.data());
  std::size_t n = 1;
  if (steps >= 2 * kLanes) {
    __m128i lanes[kLanes] = {folded, load(start.data() + kFoldStep), load(rest + 2 * kFoldStep),
                             load(rest + 3 * kFoldStep)};
    for (n = kLanes; n + kLanes <= steps; n += kLanes) {
      lanes[0] = foldInto(lanes[0], kLaneStep, load(rest + n * kFoldStep));
      lanes[1] = foldInto(lanes[1], kLaneStep, load(rest + (n + 1) * kFoldStep));
      lanes[2] = foldInto(lanes[2], kLaneStep, load(rest + (n + 2) * kFoldStep));
      lanes[3] = foldInto(lanes[3], kLaneStep, load(rest + (n + 3) * kFoldStep));
    }
    folded = foldInto(foldInto(foldInto(lanes[0], kOneStep, lanes[1]), kOneStep, lanes[2]), kOneStep, lanes[3]);
  } else {
    folded = foldInto(folded, kOneStep, load(start.data() + kFoldStep));
    n = 2;
  }
  for (; n < steps; ++n) folded = foldInto(folded, kOneStep, load(rest + n * kFoldStep));
  FoldedBytes out;
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out.data()), folded);
  return out;
}

// One question to the processor, asked when a word is first folded:
// __builtin_cpu_supports would link in a start-up routine that asks it
// dozens at every start, each costly under a hypervisor.
bool multipliesWithoutCarries() {
  unsigned eax = 0;
  unsigned ebx = 0;
  unsigned ecx = 0;
  unsigned edx = 0;
  __cpuid(1, eax, ebx, ecx, edx);  // every x86-64 processor answers leaf 1
  return (ecx & bit_PCLMUL) != 0;
}

}  // namespace

bool foldCheckWord(std::uint16_t crc, std::span<const std::uint8_t> data, FoldedBytes* out) {
  static const bool available = multipliesWithoutCarries();
  if (data.size() < kFoldMinimum || !available) return false;
  *out = fold(crc, data);
  return true;
}

#else

bool foldCheckWord(std::uint16_t, std::span<const std::uint8_t>, FoldedBytes*) { return false; }

#endif

}  // namespace tavrik
