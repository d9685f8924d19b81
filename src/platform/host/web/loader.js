// Fetches the program and its assets, and starts the game. Both come gzipped and are unpacked here, so that the
// download is small from any file server.
'use strict';

const element = id => document.getElementById(id);

function showMessage(text) {
  element('cover').hidden = false;
  element('track').hidden = true;
  element('message').textContent = text;
}

/** Two tabs would overwrite each other's save, so a running game answers whoever asks. */
async function isOpenElsewhere() {
  const tabs = new BroadcastChannel('kavren');
  const answered = await new Promise(resolve => {
    tabs.onmessage = ({data}) => data === 'playing' && resolve(true);
    tabs.postMessage('anyone?');
    setTimeout(resolve, 400, false);
  });
  tabs.onmessage = answered ? null : ({data}) => data === 'anyone?' && tabs.postMessage('playing');
  return answered;
}

/** The unpacked bytes of each file, with one progress bar for them all. */
async function download(names) {
  const responses = await Promise.all(names.map(name => fetch(name)));
  let total = 0;
  let received = 0;
  return Promise.all(responses.map(async response => {
    if (!response.ok)
      throw new Error(`${response.url} cannot be loaded (${response.status}).`);
    total += Number(response.headers.get('Content-Length'));
    const counted = new TransformStream({
      transform(chunk, output) {
        received += chunk.length;
        element('bar').style.width = `${Math.min(100, 100 * received / total)}%`;
        output.enqueue(chunk);
      },
    });
    const unpacked = response.body.pipeThrough(counted).pipeThrough(new DecompressionStream('gzip'));
    return new Uint8Array(await new Response(unpacked).arrayBuffer());
  }));
}

/** Copies a tar archive's folders and files into the program's file system. */
function unpack(tar, files) {
  const block = 512;
  const field = (start, length) => new TextDecoder().decode(tar.subarray(start, start + length)).split('\0')[0];
  for (let at = 0; tar[at];) {
    const path = '/' + field(at, 100);
    const size = parseInt(field(at + 124, 12), 8);
    at += block;
    if (path.endsWith('/'))
      files.mkdir(path.slice(0, -1));
    else
      files.writeFile(path, tar.subarray(at, at + size));
    at += Math.ceil(size / block) * block;
  }
}

async function start() {
  if (!document.createElement('canvas').getContext('webgl2'))
    return showMessage('Kavren needs WebGL 2, which this browser does not offer.');
  if (!window.DecompressionStream)
    return showMessage('This browser is too old for Kavren. Please update it.');
  if (await isOpenElsewhere())
    return showMessage('Kavren is already open in another tab. Close that one, then reload this page.');

  const canvas = element('canvas');
  canvas.addEventListener('contextmenu', event => event.preventDefault());
  // A phone may take the graphics away from a page in the background. The run is saved, so start afresh.
  canvas.addEventListener('webglcontextlost', event => event.preventDefault());
  canvas.addEventListener('webglcontextrestored', () => location.reload());

  const [wasmBinary, assets] = await download(['program.bin', 'assets.bin']);
  const game = await createKavren({wasmBinary, canvas, noInitialRun: true, onFatalError: fail, onAbort: fail});
  unpack(assets, game.FS);
  element('cover').hidden = true;
  game.callMain([]);
}

function fail(reason) {
  console.error(reason);
  showMessage(reason.message ?? reason);
}

start().catch(fail);
