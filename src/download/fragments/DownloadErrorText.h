#pragma once

namespace RQFrame {

/// What the user reads when a download fails for a reason that more than one place can find.
struct DownloadErrorText {
  static constexpr char kAbnormalResponse[] =
      "The network response is abnormal. Please check the network and try again.";
  static constexpr char kLoginPage[] =
      "The network is abnormal. There may be a page that requires your login authentication. It is recommended that "
      "you open the browser to check the status.";
  static constexpr char kStorageFull[] = "Storage space is seriously insufficient. Please clean it up and try again!";
  static constexpr char kNetworkFailure[] = "Network exception, please try again!";
  static constexpr char kTooLarge[] = "The file is too large to be downloaded.";
  static constexpr char kNotSaved[] = "Failed to save the file, please try again!";
};

}  // namespace RQFrame
