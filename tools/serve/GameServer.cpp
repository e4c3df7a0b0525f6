#include "tools/serve/GameServer.h"

#include <httplib.h>

#include <csignal>
#include <cstdio>

#include "base/Errors.h"
#include "base/io/FileStream.h"
#include "base/io/Files.h"
#include "base/io/Paths.h"
#include "base/text/Format.h"
#include "net/http/Crypto.h"
#include "net/http/GatewayAnswer.h"
#include "platform/http/ByteRange.h"

namespace RQTool {
namespace {

using namespace Engine;
using httplib::Request;
using httplib::Response;

constexpr const char* kHost = "127.0.0.1";
/// Never a "text" type: the downloader takes that for a login page.
constexpr const char* kBinaryType = "application/octet-stream";
/// Enough for the client's connection limit and its download workers.
constexpr size_t kThreads = 32;
constexpr size_t kBlockSize = 128 * 1024;
constexpr size_t kLongestRequestBody = 1 << 20;

/// The library cuts every answer to the ranges of its request without checking them, so the handlers set them.
httplib::Ranges& RangesOf(const Request& request) { return const_cast<Request&>(request).ranges; }

std::optional<std::string> FileFor(const std::string& root, const Request& request) {
  const std::optional<std::string> path = PathUnder(root, std::string_view(request.path).substr(1));
  return path && FileExists(*path) ? path : std::nullopt;
}

void SendFile(const std::string& path, Response& response) {
  const auto file = std::make_shared<FileStream>(path);
  const char* type = path.ends_with(".json") ? "application/json" : kBinaryType;
  response.set_header("Accept-Ranges", "bytes");
  if (file->Length() == 0) return response.set_content("", type);
  response.set_content_provider(file->Length(), type, [file](size_t offset, size_t length, httplib::DataSink& sink) {
    Bytes block(std::min(length, kBlockSize));
    try {
      file->SetPosition(static_cast<int64_t>(offset));
      file->ReadExactly(block);
    } catch (const IOError&) {
      return false;  // The file changed meanwhile; the client sees a cut body.
    }
    return sink.write(AsText(block).data(), block.size());
  });
}

void AnswerGet(const std::string& root, const Request& request, Response& response) {
  const bool is_ranged = std::exchange(RangesOf(request), {}).size() == 1;
  const std::optional<std::string> path = FileFor(root, request);
  if (!path) {
    response.status = 404;
    return;
  }
  if (is_ranged) {
    const int64_t size = FileLength(*path);
    const std::optional<ByteRange> range = ByteRange::FromRequest(request.get_header_value("Range"), size);
    if (!range) {
      response.status = 416;
      response.set_header("Content-Range", Concat("bytes */", size));
      return;
    }
    RangesOf(request) = {{range->First, range->Last}};
  }
  SendFile(*path, response);
}

bool IsUnderstood(const Request& request) {
  try {
    httplib::Params params;
    httplib::detail::parse_query_text(RQFrame::Crypto::decodeRQBase64(request.get_param_value("request")), params);
    const auto has = [&](const std::string& key, const std::string& value) {
      return params.contains(key) && params.find(key)->second == value;
    };
    return request.path == "/api_xgateway" ? has("mod", "Config") && has("act", "getAppVersion")
                                           : params.contains("version");
  } catch (const FormatError&) {
    return false;
  }
}

void AnswerPost(const std::string& root, const Request& request, Response& response) {
  RangesOf(request).clear();
  const std::optional<std::string> path = FileFor(root, request);
  if (!path || !IsUnderstood(request)) {
    response.status = path ? 400 : 404;
    return;
  }
  response.set_content(std::string(AsText(RQFrame::GatewayAnswer::Write(ReadFileText(*path)))), kBinaryType);
}

}  // namespace

GameServer::GameServer(const std::filesystem::path& folder, int port) : server_(std::make_unique<httplib::Server>()) {
  const std::string root = folder / "server";
  server_->Get("/.*", std::bind_front(AnswerGet, root));
  server_->Post("/api_xgateway|/api_xconfig", std::bind_front(AnswerPost, root));
  server_->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
  server_->set_payload_max_length(kLongestRequestBody);
  server_->set_tcp_nodelay(true);
  server_->set_keep_alive_max_count(1);  // An idle connection would hold a thread, and hold up the stop.

  int listening_socket = -1;
  server_->set_socket_options([&](int socket) {
    // In place of the library's default, which would share a port that is taken.
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    listening_socket = socket;
  });
  port_ = port == 0 ? server_->bind_to_any_port(kHost) : server_->bind_to_port(kHost, port) ? port : -1;
  if (port_ < 0) throw IOError(Concat("Could not listen on port ", port));
  server_->set_socket_options(nullptr);
  listen(listening_socket, SOMAXCONN);  // The library's queue of five would make a burst of requests wait a second.

  listener_ = std::thread([this] { server_->listen_after_bind(); });
  while (!server_->is_running()) std::this_thread::yield();  // Until then, a stop would go unnoticed.
}

GameServer::~GameServer() {
  server_->stop();
  listener_.join();
}

std::string GameServer::Url() const { return Concat("http://", kHost, ":", port_); }

void ServeUntilInterrupted(const std::filesystem::path& folder, int port) {
  if (!FolderExists(folder / "server")) throw FileNotFoundError("There is no folder " + (folder / "server").string());
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);  // Before the server's threads, which inherit it.

  const GameServer server(folder, port);
  std::printf("Serving %s at %s\n", (folder / "server").c_str(), server.Url().c_str());
  std::fflush(stdout);
  int received = 0;
  sigwait(&signals, &received);
}

}  // namespace RQTool
