/*
 * Startup begins a routine that loads the text of the bundle "report/index", splits it at spaces,
 * loads each bundle named there in turn, logs all the texts on one line and quits. The loads share
 * one vector, and its growth tells a waiting load that its callback has run.
 */
#include "assets/ResourceUtil.h"
#include "base/reflection/Register.h"
#include "base/text/Text.h"
#include "engine/app/Application.h"
#include "engine/content/TextData.h"
#include "foundation/config/Build.h"
#include "foundation/log/Log.h"
#include "foundation/system/SystemManager.h"

using namespace RQFrame;

/// A game that logs its resource version and the text of each bundle that "report/index" lists, and quits.
class HotfixMain {
 public:
  static void Startup() { SystemManager::Instance()->StartRoutine(Report()); }

 private:
  static Steps Load(std::string bundle, std::shared_ptr<std::vector<std::string>> texts) {
    const size_t count = texts->size();
    const auto take = [texts](const std::shared_ptr<TextData>& data, const std::string&) {
      // A failed load pushes an entry too; without one the wait below would never end.
      texts->push_back(data ? data->Text() : "missing");
    };
    ResourceUtil::LoadTextDataAssetToReleaseList("report/" + bundle, "Text", take, SystemManager::Instance());
    while (texts->size() == count) co_yield nullptr;
  }

  static Steps Report() {
    const auto texts = std::make_shared<std::vector<std::string>>();
    co_yield Load("index", texts);
    // One load at a time keeps the texts in the order of the index.
    for (const std::string& bundle : Split(texts->front(), ' ')) co_yield Load(bundle, texts);
    Log::InfoToFile("[Game] " + Build::resourceVersionName() + ": " + Join(*texts, ", ") + ".");
    Application::Quit();
  }
};

RQ_CLASS(HotfixMain).Method("Startup", &HotfixMain::Startup);
