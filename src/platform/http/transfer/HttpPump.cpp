/*
 * Drives all downloads from the frame loop. Each frame drops transfers whose request has ended,
 * turns waiting requests into local or remote transfers, and moves both kinds along. A transfer
 * stays in its list until its link finds no waiting request, so ending the request is what removes
 * it.
 */
#include "platform/http/transfer/HttpPump.h"

#include <curl/curl.h>

#include <chrono>

#include "base/ProcessWide.h"
#include "engine/loop/FrameLoop.h"
#include "platform/http/Network.h"
#include "platform/http/Url.h"

namespace Engine {
namespace {

/// One round of reads a frame would tie a download's speed to the frame rate; no limit would let it stall the frame.
constexpr std::chrono::milliseconds kTimePerFrame{4};

}  // namespace

HttpPump& HttpPump::Instance() { return ProcessWide<HttpPump>(); }

HttpPump::HttpPump() : cookie_jar_(curl_share_init(), [](void* jar) { curl_share_cleanup(jar); }) {
  // The share has no lock callbacks, so every handle attached to it must stay on one thread.
  curl_share_setopt(cookie_jar_.get(), CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
  FrameLoop::At(Phase::Begin) += [] { Instance().Advance(); };
}

void HttpPump::Advance() {
  DropEnded();
  // This comes before `StartWaiting`, so that a request starting in this frame cannot send the old
  // cookies.
  if (std::exchange(cookies_are_stale_, false)) EmptyCookieJar();
  StartWaiting();
  for (LocalTransfer& transfer : local_) transfer.Advance();
  if (!remote_.empty()) AdvanceRemote();
  DropEnded();
}

void HttpPump::EmptyCookieJar() {
  // libcurl reaches a share's cookies through an easy handle, so a short-lived one is attached
  // just to empty the jar.
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> hand(curl_easy_init(), curl_easy_cleanup);
  curl_easy_setopt(hand.get(), CURLOPT_SHARE, cookie_jar_.get());
  curl_easy_setopt(hand.get(), CURLOPT_COOKIELIST, "ALL");
}

void HttpPump::StartWaiting() {
  // The list is swapped out first: a request added during the loop goes into the fresh list and
  // starts next frame.
  for (const RequestLink& link : std::exchange(waiting_, {})) {
    const auto request = link.Waiting();
    if (!request) continue;
    if (auto path = LocalPathOf(request->Url())) {
      local_.emplace_back(link, std::move(*path));
    } else {
      remote_.emplace_back(link, *request, cookie_jar_.get()).Start(driver_);
    }
  }
}

void HttpPump::AdvanceRemote() {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + kTimePerFrame;
  driver_.LimitConnectionsPerServer(Network::ConnectionLimit());
  do {
    driver_.Advance();
  } while (Clock::now() < deadline && driver_.Wait(std::chrono::milliseconds(0)));

  for (const RemoteTransfer& transfer : remote_) {
    if (transfer.IsFinished()) transfer.Link().Finish(transfer.Status(), transfer.Failure());
  }
}

void HttpPump::DropEnded() {
  const auto has_ended = [](const auto& transfer) { return !transfer.Link().Waiting(); };
  local_.remove_if(has_ended);
  remote_.remove_if(has_ended);
}

}  // namespace Engine
