// The tests' ordinary user: a step that must meet the rights of a user whom
// permissions stop (a read-only file, a folder of another user). The tests may
// run as root, whom no permission stops; such a step then runs with the
// effective user, group and groups of "nobody", and root's come back after it.
// Where that cannot be done (no such user, no right to change), Ready() is false
// and Why() says why, for the test's skip.
#pragma once

#include <grp.h>
#include <pwd.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

class As_Ordinary_User {
public:
    As_Ordinary_User() {
        if (::geteuid() != 0) {
            // Already a user whom permissions stop.
            ready_ = true;
            uid_ = ::geteuid();
            gid_ = ::getegid();
            return;
        }
        const passwd* nobody = ::getpwnam("nobody");
        if (!nobody) {
            why_ = "the tests run as root and there is no user \"nobody\" to run this step as";
            return;
        }
        uid_ = nobody->pw_uid;
        gid_ = nobody->pw_gid;
        const int n = ::getgroups(0, nullptr);
        groups_.resize(size_t(n > 0 ? n : 0));
        if (n > 0 && ::getgroups(n, groups_.data()) != n) groups_.clear();
        if (::setgroups(1, &gid_) != 0 || ::setegid(gid_) != 0 || ::seteuid(uid_) != 0) {
            why_ = std::string("the tests run as root and cannot become \"nobody\": ") + std::strerror(errno);
            Back_To_Root();
            return;
        }
        changed_ = true;
        ready_ = true;
    }
    ~As_Ordinary_User() {
        if (changed_) Back_To_Root();
    }
    As_Ordinary_User(const As_Ordinary_User&) = delete;
    As_Ordinary_User& operator=(const As_Ordinary_User&) = delete;

    bool Ready() const { return ready_; }
    const std::string& Why() const { return why_; }
    // The user and group the step runs as.
    uid_t Uid() const { return uid_; }
    gid_t Gid() const { return gid_; }

private:
    void Back_To_Root() {
        if (::seteuid(0) != 0 || ::setegid(0) != 0) return;
        if (::setgroups(groups_.size(), groups_.data()) != 0) return;
    }
    bool ready_ = false;
    bool changed_ = false;
    uid_t uid_ = 0;
    gid_t gid_ = 0;
    std::vector<gid_t> groups_;
    std::string why_;
};
