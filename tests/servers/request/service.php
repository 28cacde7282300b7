<?php
// The first service of a chain: answers its own clock and what the service it calls answered,
// through the PHPUnit helper's Guzzle middleware or Symfony HttpClient decorator, which forward
// this request's token to the hosts the test names (?hosts=a:1,b:2) and to no other.
//   service.php?via=guzzle|symfony&hosts=HOSTS&target=URL
// redirect.php-like: service.php?redirect=URL answers 302 to URL.
if (isset($_GET['redirect'])) {
    header('Location: ' . $_GET['redirect'], true, 302);
    return;
}
$helper = getenv('WARPKIT_HELPER_SRC');
spl_autoload_register(function ($class) use ($helper) {
    if (strncmp($class, 'Warpkit\\PHPUnit\\', 16) === 0) {
        require $helper . '/' . str_replace('\\', '/', substr($class, 16)) . '.php';
    }
});
$hosts = explode(',', $_GET['hosts']);
$target = $_GET['target'];
if ($_GET['via'] === 'guzzle') {
    require_once '/usr/share/php/GuzzleHttp/autoload.php';
    $stack = GuzzleHttp\HandlerStack::create();
    $stack->push(Warpkit\PHPUnit\Http\GuzzleMiddleware::forHosts($hosts));
    $client = new GuzzleHttp\Client(['handler' => $stack, 'timeout' => 20]);
    $downstream = json_decode((string) $client->get($target)->getBody(), true);
} else {
    require_once '/usr/share/php/Symfony/Component/HttpClient/autoload.php';
    $client = new Warpkit\PHPUnit\Http\SymfonyHttpClient(Symfony\Component\HttpClient\HttpClient::create(['timeout' => 20]), $hosts);
    $downstream = $client->request('GET', $target)->toArray();
}
header('Content-Type: application/json');
echo json_encode([
    'self' => ['server' => (new DateTimeImmutable())->format('Y-m-d\TH:i:s.uP'), 'source' => warpkit_state()['source']],
    'downstream' => $downstream,
]);
