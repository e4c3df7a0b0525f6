#pragma once

#include <string>

#include "foundation/Vocabulary.h"
#include "platform/http/HttpRequest.h"

namespace RQFrame {

/// Throws when the answer is a web page although neither the URL nor `save_path` names one: it is then what a network
/// shows to those who have not logged in. Other texts pass, since these downloads fetch any kind of file.
void RefuseLoginPage(const HttpRequest& request, const std::string& save_path);

}  // namespace RQFrame
