#pragma once
// The driver's configuration lives in the system registry under
// HKEY_LOCAL_MACHINE. The workbench reads it through Registry and stores a
// changed mapping through RegistryWriter; a Windows backend and an in-memory
// backend implement both. Paths are relative to HKEY_LOCAL_MACHINE and use
// backslashes, without a trailing one.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace tavrik::comports {

// One step of a walk over a key's values.
struct EnumeratedValue {
  enum class Status {
    kValue,    // name and data filled in
    kTooLong,  // the name or the data does not fit its buffer; the walk goes on
    kEnd,      // no value at this index: the walk is over
  };
  Status status = Status::kEnd;
  std::string name;
  std::string data;  // a string value's text; empty for values of other types
};

// An open key; closing it is destroying it.
class RegistryKey {
 public:
  virtual ~RegistryKey() = default;

  // The 32-bit value called name; nullopt when it is absent or not 32-bit.
  virtual std::optional<std::uint32_t> readU32(const std::string& name) const = 0;

  // The value at index, read into buffers of nameChars and dataChars
  // characters, each holding the text and its terminating NUL.
  virtual EnumeratedValue enumValue(std::uint32_t index, std::size_t nameChars,
                                    std::size_t dataChars) const = 0;
};

// Read-only access to HKEY_LOCAL_MACHINE.
class Registry {
 public:
  virtual ~Registry() = default;

  // Opens path for reading; nullptr when the key does not exist or does not open.
  virtual std::unique_ptr<RegistryKey> openKey(const std::string& path) const = 0;
};

struct NamedU32 {
  std::string name;
  std::uint32_t value = 0;
};

enum class WriteResult {
  kWritten,
  kDenied,  // the system refused for want of rights
  kFailed,  // any other failure
};

// The one write the workbench makes: 32-bit values into a key, creating it
// when absent. All values are written or the result says which failure came first.
class RegistryWriter {
 public:
  virtual ~RegistryWriter() = default;
  virtual WriteResult writeU32Values(const std::string& path, std::span<const NamedU32> values) = 0;
};

}  // namespace tavrik::comports
