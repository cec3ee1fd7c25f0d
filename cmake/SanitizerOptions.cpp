// Linked into every program of a sanitized build, so that the runtime's defaults hold however
// the program is started; ASAN_OPTIONS still adds to them.

// GCC 12's __tls_get_addr interceptor misreads some TLS blocks of glibc >= 2.25 and crashes LSan.
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
