/*
 * Configures a curl transfer for one request and routes its events back through the link. Once
 * curl has a connection, and before it sends the request, `OnConnected` offers the server's
 * certificate to the link, whose answer decides whether the request goes out.
 */
#include "platform/http/transfer/RemoteTransfer.h"

#include <curl/curl.h>
#include <openssl/ssl.h>

namespace Engine {
namespace {

HttpHeaders HeadersToSend(const HttpRequest& request) {
  HttpHeaders headers = request.RequestHeaders();
  if (!request.UseHttpContinue) headers.Set("Expect", "");
  return headers;
}

Bytes PeerCertificate(const SSL* connection) {
  const X509* certificate = SSL_get0_peer_certificate(connection);
  // The first call, without a buffer, only measures; a negative result, meaning failure, gives an
  // empty certificate.
  Bytes encoded(certificate ? std::max(0, i2d_X509(certificate, nullptr)) : 0);
  // OpenSSL moves the pointer past what it wrote, hence the separate `end`.
  if (uint8_t* end = encoded.data()) i2d_X509(certificate, &end);
  return encoded;
}

}  // namespace

RemoteTransfer::RemoteTransfer(RequestLink link, const HttpRequest& request, void* cookie_jar)
    : CurlTransfer(request.Url(), request.Method(), HeadersToSend(request), Redirects::Follow), link_(std::move(link)) {
  curl_easy_setopt(Easy(), CURLOPT_SHARE, cookie_jar);
  curl_easy_setopt(Easy(), CURLOPT_COOKIEFILE, "");  // Switches cookies on, without a file.
  // Zero means no limit to libcurl, so a negative timeout such as -5 also means none.
  curl_easy_setopt(Easy(), CURLOPT_TIMEOUT, long{std::max(0, request.TimeoutSeconds)});
  curl_easy_setopt(Easy(), CURLOPT_PREREQFUNCTION, &OnConnected);
  curl_easy_setopt(Easy(), CURLOPT_PREREQDATA, this);
  if (const auto& body = request.UploadBody; body && !body->empty()) {
    // The size must be set before the body: libcurl copies at once, and without a size it would
    // stop at the first zero byte.
    curl_easy_setopt(Easy(), CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size()));
    curl_easy_setopt(Easy(), CURLOPT_COPYPOSTFIELDS, body->data());
    // Setting post fields turns the request into a POST, so any other method, such as PUT, has to
    // be named again.
    if (request.Method() != "POST") curl_easy_setopt(Easy(), CURLOPT_CUSTOMREQUEST, request.Method().c_str());
  }
}

int RemoteTransfer::OnConnected(void* transfer, char*, char*, int, int) noexcept {
  const auto& self = *static_cast<RemoteTransfer*>(transfer);
  curl_tlssessioninfo* session = nullptr;
  curl_easy_getinfo(self.Easy(), CURLINFO_TLS_SSL_PTR, &session);
  if (!session || !session->internals) return CURL_PREREQFUNC_OK;  // Plain http.
  const bool accepted = self.link_.OfferCertificate(PeerCertificate(static_cast<SSL*>(session->internals)));
  return accepted ? CURL_PREREQFUNC_OK : CURL_PREREQFUNC_ABORT;
}

}  // namespace Engine
