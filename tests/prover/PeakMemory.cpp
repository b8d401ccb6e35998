// Runs a program and fails unless it ends with status 0 and its peak
// resident memory stayed within a limit: peak_memory LIMIT_KIB PROGRAM ARGS...
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fputs("usage: peak_memory LIMIT_KIB PROGRAM [ARGS...]\n", stderr);
        return 2;
    }
    const long limitKib = std::strtol(argv[1], nullptr, 10);
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[2], argv + 2);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child) {
        std::perror("peak_memory");
        return 2;
    }
    std::printf("peak %ld KiB, limit %ld KiB\n", usage.ru_maxrss, limitKib);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fputs("peak_memory: the program did not end with status 0\n", stderr);
        return 1;
    }
    return usage.ru_maxrss <= limitKib ? 0 : 1;
}
