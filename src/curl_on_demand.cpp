// libcurl and the two dozen libraries it draws in took a fifth of the time
// from start to the first frame, spent resolving symbols only the weather
// panel ever uses. The program therefore does not link it: these forwarders
// load it on the first call, the first weather fetch, and pass each call on.
// Without the library every call fails as libcurl's own would, and the
// weather panel says that it has no connection.
#include <curl/curl.h>

#include <dlfcn.h>

#include <cstdarg>

namespace {

void* library()
{
    static void* const handle = dlopen("libcurl.so.4", RTLD_LAZY | RTLD_LOCAL);
    return handle;
}

template <class Function>
Function* real(const char* name)
{
    void* handle = library();
    return handle ? reinterpret_cast<Function*>(dlsym(handle, name)) : nullptr;
}

using Variadic = CURLcode(CURL*, int, ...);

}  // namespace

extern "C" {

CURLcode curl_global_init(long flags)
{
    static auto* const call = real<CURLcode(long)>("curl_global_init");
    return call ? call(flags) : CURLE_FAILED_INIT;
}

void curl_global_cleanup(void)
{
    static auto* const call = real<void()>("curl_global_cleanup");
    if (call) call();
}

CURL* curl_easy_init(void)
{
    static auto* const call = real<CURL*()>("curl_easy_init");
    return call ? call() : nullptr;
}

// The one argument after the option has the type its number range stands for.
CURLcode curl_easy_setopt(CURL* curl, CURLoption option, ...)
{
    static auto* const call = real<Variadic>("curl_easy_setopt");
    if (!call) return CURLE_FAILED_INIT;
    va_list arguments;
    va_start(arguments, option);
    CURLcode result;
    if (option < CURLOPTTYPE_OBJECTPOINT)
        result = call(curl, option, va_arg(arguments, long));
    else if (option < CURLOPTTYPE_FUNCTIONPOINT)
        result = call(curl, option, va_arg(arguments, void*));
    else if (option < CURLOPTTYPE_OFF_T)
        result = call(curl, option, va_arg(arguments, void (*)()));
    else if (option < CURLOPTTYPE_BLOB)
        result = call(curl, option, va_arg(arguments, curl_off_t));
    else
        result = call(curl, option, va_arg(arguments, void*));
    va_end(arguments);
    return result;
}

// Every kind of information is written through a pointer.
CURLcode curl_easy_getinfo(CURL* curl, CURLINFO info, ...)
{
    static auto* const call = real<Variadic>("curl_easy_getinfo");
    if (!call) return CURLE_FAILED_INIT;
    va_list arguments;
    va_start(arguments, info);
    const CURLcode result = call(curl, info, va_arg(arguments, void*));
    va_end(arguments);
    return result;
}

CURLcode curl_easy_perform(CURL* curl)
{
    static auto* const call = real<CURLcode(CURL*)>("curl_easy_perform");
    return call ? call(curl) : CURLE_FAILED_INIT;
}

void curl_easy_cleanup(CURL* curl)
{
    static auto* const call = real<void(CURL*)>("curl_easy_cleanup");
    if (call) call(curl);
}

const char* curl_easy_strerror(CURLcode code)
{
    static auto* const call = real<const char*(CURLcode)>("curl_easy_strerror");
    return call ? call(code) : "libcurl is not installed";
}

curl_slist* curl_slist_append(curl_slist* list, const char* text)
{
    static auto* const call = real<curl_slist*(curl_slist*, const char*)>("curl_slist_append");
    return call ? call(list, text) : nullptr;
}

void curl_slist_free_all(curl_slist* list)
{
    static auto* const call = real<void(curl_slist*)>("curl_slist_free_all");
    if (call) call(list);
}

char* curl_easy_escape(CURL* curl, const char* text, int length)
{
    static auto* const call = real<char*(CURL*, const char*, int)>("curl_easy_escape");
    return call ? call(curl, text, length) : nullptr;
}

void curl_free(void* pointer)
{
    static auto* const call = real<void(void*)>("curl_free");
    if (call) call(pointer);
}

}  // extern "C"
