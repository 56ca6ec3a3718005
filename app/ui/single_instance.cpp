#include "app/ui/single_instance.h"

#include <QDir>
#include <QFileInfo>

#include "common/messages.h"
#include "common/program_paths.h"
#include "common/ui/qt_text.h"

namespace langyue {
namespace {

QString lock_folder() {
    const std::string runtime = user_runtime_directory();
    if (!runtime.empty()) return QString::fromStdString(runtime);
    return QString::fromStdString(user_cache_directory() + "/langyue");
}

QString lock_error_text(QLockFile::LockError error) {
    switch (error) {
        case QLockFile::PermissionError: return QStringLiteral("没有写入权限");
        case QLockFile::UnknownError: return QStringLiteral("文件夹不存在或无法写入");
        default: return QStringLiteral("未知原因");
    }
}

}  // namespace

SingleInstance::SingleInstance(const QString& name) {
    const QString folder = lock_folder();
    QDir().mkpath(folder);
    path_ = folder + "/" + name + ".lock";
    lock_ = std::make_unique<QLockFile>(path_);
    // A lock left by a crashed instance is taken over (QLockFile checks the owner's pid).
    lock_->setStaleLockTime(0);
}

bool SingleInstance::acquire() {
    if (lock_->tryLock(0)) return true;
    if (lock_->error() == QLockFile::LockFailedError) return false;  // another instance runs
    show_info(to_gbk(QStringLiteral("无法建立运行标记文件 %1（%2），无法检查程序是否已经在运行。")
                         .arg(path_, lock_error_text(lock_->error()))));
    return true;
}

}  // namespace langyue
