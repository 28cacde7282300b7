/* SPDX-License-Identifier: BSD-3-Clause */
/*
 * A small HTTP/1.1 load client for loopback servers: a fixed number of keep-alive connections,
 * one request in flight on each, driven by epoll in a single thread.
 *
 *   loadclient -p PORT -c CONC -i TARGETS -o RESPONSES
 *       sends every target of TARGETS (one request path a line) once, and writes every answer to
 *       RESPONSES as a record "R <line> <status> <sent-us> <answered-us> <body-bytes>\n<body>\n"
 *       (times are the real clock in microseconds); a request without an answer is a record of
 *       status 0 whose body tells why. Judging the records is the caller's.
 *   loadclient -p PORT -c CONC -i TARGETS (-n COUNT | -s SECONDS)
 *       sends COUNT requests, or as many as SECONDS allow, cycling through TARGETS, and prints
 *       "requests N answered N failed N seconds S rps R resent N"; an answer is good when its
 *       status is 200 and its body is not empty; exits 1 when one was not.
 *
 * It talks only to 127.0.0.1. Every request has a deadline (-t SECONDS, default 30). A request is
 * sent again only when the server closed a kept-alive connection before any byte of its answer
 * (see fail_request), and the count of those is printed.
 */
#define _GNU_SOURCE
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <arpa/inet.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

typedef struct {
    int fd;
    long req;            /* index of the request in flight, -1 when none */
    long served;         /* answers on this connection so far */
    int resent;          /* the request in flight was sent again */
    char *out;           /* the request text */
    size_t out_len, out_sent;
    char *in;            /* what has been read of the answer */
    size_t in_len, in_cap;
    int64_t sent_us, deadline_us;
} conn_t;

static int port, conc = 16, timeout_s = 30;
static char **targets;
static long ntargets;
static long total, next_req, answered, failed, resent;
static int64_t stop_at_us;   /* with -s: no request starts after this (monotonic clock) */
static FILE *out;
static int ep;

static int64_t now_us(int clock)
{
    struct timespec ts;
    clock_gettime(clock, &ts);
    return (int64_t)ts.tv_sec * 1000000 + ts.tv_nsec / 1000;
}

static void die(const char *what)
{
    perror(what);
    exit(2);
}

static void record(long req, int status, int64_t sent, const char *body, size_t len)
{
    if (out) {
        fprintf(out, "R %ld %d %lld %lld %zu\n", req, status, (long long)sent,
                (long long)now_us(CLOCK_REALTIME), len);
        fwrite(body, 1, len, out);
        fputc('\n', out);
    }
    if (status == 200 && len > 0) {
        answered++;
    } else {
        failed++;
    }
}

static void on_writable(conn_t *c);

static int open_conn(conn_t *c)
{
    struct sockaddr_in sa;
    memset(&sa, 0, sizeof sa);
    sa.sin_family = AF_INET;
    sa.sin_port = htons((uint16_t)port);
    sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    c->fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (c->fd < 0) die("socket");
    int one = 1;
    setsockopt(c->fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    if (connect(c->fd, (struct sockaddr *)&sa, sizeof sa) < 0 && errno != EINPROGRESS) {
        close(c->fd);
        c->fd = -1;
        return -1;
    }
    struct epoll_event ev = {.events = EPOLLIN | EPOLLOUT, .data.ptr = c};
    if (epoll_ctl(ep, EPOLL_CTL_ADD, c->fd, &ev) < 0) die("epoll_ctl");
    c->in_len = 0;
    c->served = 0;
    return 0;
}

static void close_conn(conn_t *c)
{
    if (c->fd >= 0) {
        epoll_ctl(ep, EPOLL_CTL_DEL, c->fd, NULL);
        close(c->fd);
        c->fd = -1;
    }
}

/* Starts the next request on c; returns 0 when there is none left. */
static int start_next(conn_t *c)
{
    if (next_req >= total || (stop_at_us && now_us(CLOCK_MONOTONIC) >= stop_at_us)) {
        c->req = -1;
        close_conn(c);
        return 0;
    }
    c->req = next_req++;
    c->resent = 0;
    const char *path = targets[c->req % ntargets];
    free(c->out);
    c->out_len = (size_t)asprintf(&c->out, "GET %s HTTP/1.1\r\nHost: 127.0.0.1:%d\r\nUser-Agent: warpkit-loadclient\r\n\r\n", path, port);
    c->out_sent = 0;
    c->sent_us = now_us(CLOCK_REALTIME);
    c->deadline_us = now_us(CLOCK_MONOTONIC) + (int64_t)timeout_s * 1000000;
    if (c->fd < 0 && open_conn(c) < 0) {
        record(c->req, 0, c->sent_us, "connect failed", 14);
        return start_next(c);
    }
    if (c->served) {
        on_writable(c);  /* an established keep-alive connection takes the request at once */
    }
    return 1;
}

/* The request on c failed before a whole answer. A keep-alive connection that the server closed
 * before any byte of the answer came is the one case HTTP lets a client send the request again
 * (the server may close an idle connection as the request goes out; Apache's event MPM does so
 * when all its threads are busy): once, on a new connection, and counted. Anything else is a
 * record of status 0. */
static void fail_request(conn_t *c, const char *why)
{
    int reused = c->served > 0 && c->in_len == 0 && !c->resent;
    close_conn(c);
    if (c->req < 0) return;
    if (reused && open_conn(c) == 0) {
        c->resent = 1;
        c->out_sent = 0;
        resent++;
        return;
    }
    record(c->req, 0, c->sent_us, why, strlen(why));
    start_next(c);
}

/* Whether c->in holds a whole answer; sets status, body (decoded), whether the server closes. */
static int parse(conn_t *c, int eof, int *status, char **body, size_t *body_len, int *closes)
{
    char *in = c->in;
    c->in[c->in_len] = 0;
    char *end = strstr(in, "\r\n\r\n");
    if (!end) return 0;
    size_t head = (size_t)(end - in) + 4;
    if (strncmp(in, "HTTP/1.", 7) != 0) return -1;
    *status = atoi(in + 9);
    long length = -1;
    int chunked = 0;
    *closes = in[7] == '0';
    for (char *line = strstr(in, "\r\n") + 2; line < end; line = strstr(line, "\r\n") + 2) {
        if (strncasecmp(line, "Content-Length:", 15) == 0) length = atol(line + 15);
        else if (strncasecmp(line, "Transfer-Encoding:", 18) == 0 && strcasestr(line, "chunked") &&
                 strcasestr(line, "chunked") < strstr(line, "\r\n")) chunked = 1;
        else if (strncasecmp(line, "Connection:", 11) == 0) {
            char *eol = strstr(line, "\r\n");
            char *cl = strcasestr(line, "close");
            if (cl && cl < eol) *closes = 1;
            char *ka = strcasestr(line, "keep-alive");
            if (ka && ka < eol) *closes = 0;
        }
    }
    if (chunked) {
        /* Decode in place into a fresh buffer once every chunk is there. */
        size_t pos = head, got = 0;
        char *dec = malloc(c->in_len + 1);
        for (;;) {
            char *eol = memmem(in + pos, c->in_len - pos, "\r\n", 2);
            if (!eol) { free(dec); return 0; }
            long size = strtol(in + pos, NULL, 16);
            pos = (size_t)(eol - in) + 2;
            if (size == 0) {
                /* Trailers end with an empty line. */
                for (;;) {
                    char *t = memmem(in + pos, c->in_len - pos, "\r\n", 2);
                    if (!t) { free(dec); return 0; }
                    int empty = t == in + pos;
                    pos = (size_t)(t - in) + 2;
                    if (empty) break;
                }
                break;
            }
            if (pos + (size_t)size + 2 > c->in_len) { free(dec); return 0; }
            memcpy(dec + got, in + pos, (size_t)size);
            got += (size_t)size;
            pos += (size_t)size + 2;
        }
        *body = dec;
        *body_len = got;
        return 1;
    }
    if (length >= 0) {
        if (c->in_len < head + (size_t)length) return 0;
        *body = malloc((size_t)length + 1);
        memcpy(*body, in + head, (size_t)length);
        *body_len = (size_t)length;
        return 1;
    }
    if (!eof) return 0;
    *closes = 1;
    *body_len = c->in_len - head;
    *body = malloc(*body_len + 1);
    memcpy(*body, in + head, *body_len);
    return 1;
}

static void on_readable(conn_t *c)
{
    int eof = 0;
    for (;;) {
        if (c->in_cap - c->in_len < 65536) {
            c->in_cap = c->in_cap * 2 + 65536;
            c->in = realloc(c->in, c->in_cap + 1);
        }
        ssize_t n = read(c->fd, c->in + c->in_len, c->in_cap - c->in_len);
        if (n > 0) { c->in_len += (size_t)n; continue; }
        if (n == 0) { eof = 1; break; }
        if (errno == EAGAIN || errno == EWOULDBLOCK) break;
        if (errno == EINTR) continue;
        fail_request(c, c->in_len ? "reset after a partial answer" : "reset");
        return;
    }
    int status = 0, closes = 0;
    char *body = NULL;
    size_t body_len = 0;
    int r = parse(c, eof, &status, &body, &body_len, &closes);
    if (r < 0) {
        fail_request(c, "not an HTTP answer");
        return;
    }
    if (r == 0) {
        if (eof) fail_request(c, c->in_len ? "closed before the answer was whole" : "closed");
        return;
    }
    record(c->req, status, c->sent_us, body, body_len);
    free(body);
    c->in_len = 0;
    c->served++;
    if (closes || eof) close_conn(c);
    start_next(c);
}

static void on_writable(conn_t *c)
{
    while (c->out_sent < c->out_len) {
        ssize_t n = write(c->fd, c->out + c->out_sent, c->out_len - c->out_sent);
        if (n > 0) { c->out_sent += (size_t)n; continue; }
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            struct epoll_event ev = {.events = EPOLLIN | EPOLLOUT, .data.ptr = c};
            epoll_ctl(ep, EPOLL_CTL_MOD, c->fd, &ev);
            return;
        }
        if (n < 0 && errno == EINTR) continue;
        fail_request(c, "write failed");
        return;
    }
    struct epoll_event ev = {.events = EPOLLIN, .data.ptr = c};
    epoll_ctl(ep, EPOLL_CTL_MOD, c->fd, &ev);
}

int main(int argc, char **argv)
{
    const char *in_path = NULL, *out_path = NULL;
    long count = -1;
    double seconds = 0;
    int opt;
    while ((opt = getopt(argc, argv, "p:c:i:o:n:s:t:")) != -1) {
        switch (opt) {
            case 'p': port = atoi(optarg); break;
            case 'c': conc = atoi(optarg); break;
            case 'i': in_path = optarg; break;
            case 'o': out_path = optarg; break;
            case 'n': count = atol(optarg); break;
            case 's': seconds = atof(optarg); break;
            case 't': timeout_s = atoi(optarg); break;
            default: fprintf(stderr, "usage: %s -p PORT [-c CONC] -i TARGETS (-o RESPONSES | -n COUNT | -s SECONDS) [-t SECONDS]\n", argv[0]); return 2;
        }
    }
    if (!port || !in_path || conc < 1 || (!out_path && count < 0 && seconds <= 0)) {
        fprintf(stderr, "usage: %s -p PORT [-c CONC] -i TARGETS (-o RESPONSES | -n COUNT | -s SECONDS) [-t SECONDS]\n", argv[0]);
        return 2;
    }
    FILE *in = fopen(in_path, "r");
    if (!in) die(in_path);
    char *line = NULL;
    size_t cap = 0;
    ssize_t len;
    long tcap = 0;
    while ((len = getline(&line, &cap, in)) > 0) {
        while (len && (line[len - 1] == '\n' || line[len - 1] == '\r')) line[--len] = 0;
        if (!len) continue;
        if (ntargets == tcap) targets = realloc(targets, sizeof *targets * (size_t)(tcap = tcap * 2 + 1024));
        targets[ntargets++] = strdup(line);
    }
    fclose(in);
    if (!ntargets) { fprintf(stderr, "%s: no targets\n", in_path); return 2; }
    total = out_path ? ntargets : count >= 0 ? count : LONG_MAX;
    if (out_path && !(out = fopen(out_path, "w"))) die(out_path);

    ep = epoll_create1(EPOLL_CLOEXEC);
    if (ep < 0) die("epoll_create1");
    conn_t *conns = calloc((size_t)conc, sizeof *conns);
    int64_t started = now_us(CLOCK_MONOTONIC);
    if (seconds > 0 && !out_path) stop_at_us = started + (int64_t)(seconds * 1e6);
    for (int i = 0; i < conc; i++) {
        conns[i].fd = -1;
        conns[i].req = -1;
        start_next(&conns[i]);
    }
    struct epoll_event evs[64];
    int busy = 1;
    while (busy) {
        int n = epoll_wait(ep, evs, 64, 200);
        if (n < 0 && errno != EINTR) die("epoll_wait");
        for (int i = 0; i < n; i++) {
            conn_t *c = evs[i].data.ptr;
            if (c->fd < 0 || c->req < 0) continue;
            if (evs[i].events & (EPOLLIN | EPOLLHUP | EPOLLERR)) on_readable(c);
            else if (evs[i].events & EPOLLOUT) on_writable(c);
        }
        int64_t now = now_us(CLOCK_MONOTONIC);
        for (int i = 0; i < conc; i++) {
            if (conns[i].req >= 0 && conns[i].fd >= 0 && now > conns[i].deadline_us) {
                close_conn(&conns[i]);
                record(conns[i].req, 0, conns[i].sent_us, "no answer in time", 17);
                start_next(&conns[i]);
            }
        }
        busy = 0;
        for (int i = 0; i < conc; i++) busy |= conns[i].req >= 0;
    }
    double secs = (double)(now_us(CLOCK_MONOTONIC) - started) / 1e6;
    if (out) {
        fclose(out);
        fprintf(stderr, "loadclient: %ld requests, %ld answered 200, %ld other, %.2f s; %ld sent again after the server closed an idle keep-alive connection\n",
                total, answered, failed, secs, resent);
        return 0;
    }
    printf("requests %ld answered %ld failed %ld seconds %.3f rps %.1f resent %ld\n", answered + failed, answered, failed, secs,
           (double)(answered + failed) / secs, resent);
    return failed ? 1 : 0;
}
