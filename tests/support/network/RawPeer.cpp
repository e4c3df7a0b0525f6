/*
 * Opens a blocking TCP socket to a loopback port and speaks HTTP and WebSocket framing over it
 * byte by byte. Request or Upgrade comes first, and after a 101 answer frames go out through Write
 * and come in through ReadFrame. All traffic after connecting passes through the raw Write and the
 * private Read, which never block in the socket call itself but poll it from RunUntil.
 */
#include "support/network/RawPeer.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include "support/Frames.h"

namespace Testing {
namespace {

constexpr int kFinalBit = 0x80;
constexpr int kMaskBit = 0x80;
constexpr int kTwoLengthBytes = 126;
constexpr int kEightLengthBytes = 127;

// The highest byte comes first: status 1000 in two bytes is 03 E8.
std::string BigEndian(uint64_t number, int size) {
  std::string bytes;
  while (size-- > 0) bytes += static_cast<char>(number >> 8 * size);
  return bytes;
}

size_t FromBigEndian(std::string_view bytes) {
  size_t number = 0;
  // Reading each char as uint8_t keeps bytes from 0x80 up from being sign-extended into the
  // number.
  for (const uint8_t byte : bytes) number = number << 8 | byte;
  return number;
}

}  // namespace

RawPeer::Frame RawPeer::CloseFrame(int status, std::string_view text) {
  return {Close, BigEndian(status, 2).append(text)};
}

RawPeer::RawPeer(int port) : socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  if (connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return;
  // The destructor does not run for an object whose constructor throws, so the socket is closed
  // here.
  close(socket_);
  throw Engine::IOError("Nobody listens on port " + std::to_string(port));
}

RawPeer::~RawPeer() {
  if (socket_ >= 0) close(socket_);
}

int RawPeer::Request(std::string_view path, std::string_view headers) {
  Write("GET " + std::string(path) + " HTTP/1.1\r\nHost: localhost\r\n" + std::string(headers) + "\r\n");
  std::string head;
  // One byte at a time, so that nothing behind the blank line is taken from the socket. A frame
  // sent right after the answer is left for ReadFrame.
  while (!head.ends_with("\r\n\r\n")) {
    const std::string next = Read(1);
    if (next.empty()) return 0;
    head += next;
  }
  // For "HTTP/1.1 101 Switching Protocols" the text from the first space on is parsed: stoi skips
  // the space and stops after 101.
  return std::stoi(head.substr(head.find(' ')));
}

int RawPeer::Upgrade(std::string_view path) {
  return Request(path,
                 "Connection: Upgrade\r\nUpgrade: websocket\r\nSec-WebSocket-Version: 13\r\n"
                 "Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\n");
}

bool RawPeer::Write(std::string_view bytes) {
  const auto done_or_gone = [&] {
    const ssize_t sent = send(socket_, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    // EAGAIN means that the send buffer is full, so the wait goes on. Other errors end it with
    // bytes left over, which makes Write give false.
    if (sent < 0) return errno != EAGAIN;
    bytes.remove_prefix(sent);
    return bytes.empty();
  };
  return RunUntil(done_or_gone) && bytes.empty();
}

bool RawPeer::Write(const Frame& frame) {
  const size_t size = frame.Payload.size();
  // A payload of 200 bytes is too long for the seven-bit field, so it gets 0xFE (mask bit and 126)
  // and then 00 C8.
  const std::string length = size < kTwoLengthBytes ? BigEndian(kMaskBit | size, 1)
                             : size <= UINT16_MAX   ? BigEndian(kMaskBit | kTwoLengthBytes, 1) + BigEndian(size, 2)
                                                    : BigEndian(kMaskBit | kEightLengthBytes, 1) + BigEndian(size, 8);
  const std::string harmless_mask(4, '\0');
  return Write(BigEndian((frame.IsFinal ? kFinalBit : 0) | frame.Opcode, 1) + length + harmless_mask + frame.Payload);
}

std::optional<RawPeer::Frame> RawPeer::ReadFrame() {
  const std::string head = Read(2);
  if (head.size() < 2) return std::nullopt;
  // A server sends its frames unmasked, so this byte is the length alone, or 126 or 127 when the
  // length follows in two or eight bytes.
  size_t size = head[1];
  if (size >= kTwoLengthBytes) size = FromBigEndian(Read(size == kTwoLengthBytes ? 2 : 8));
  return Frame{head[0] & 0x0F, Read(size), (head[0] & kFinalBit) != 0};
}

void RawPeer::Reset() {
  // With a linger time of zero, close discards unsent data and resets the connection instead of
  // ending it in order.
  const linger none{.l_onoff = 1, .l_linger = 0};
  setsockopt(socket_, SOL_SOCKET, SO_LINGER, &none, sizeof none);
  // The -1 keeps the destructor from closing the descriptor a second time.
  close(std::exchange(socket_, -1));
}

std::string RawPeer::Read(size_t count) {
  std::string bytes(count, '\0');
  size_t filled = 0;
  const auto done_or_gone = [&] {
    if (filled == count) return true;
    const ssize_t received = recv(socket_, &bytes[filled], count - filled, MSG_DONTWAIT);
    // Zero bytes received means an orderly end by the other side. That counts as done, and the
    // caller sees it by the shorter result.
    if (received <= 0) return received == 0 || errno != EAGAIN;
    filled += received;
    return filled == count;
  };
  if (!RunUntil(done_or_gone)) throw Engine::IOError("The other side neither answers nor closes");
  return bytes.substr(0, filled);
}

}  // namespace Testing
